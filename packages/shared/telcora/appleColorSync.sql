-- The device-matched profile database the package ships. Each row of icc_mapping names one
-- file of the model's ":/iccProfiles/<model>/AppleColorSync/" folder (see icc/profiles.cmake).

CREATE TABLE device (id TEXT PRIMARY KEY, category INTEGER NOT NULL, name TEXT NOT NULL);
CREATE TABLE icc_mapping (model TEXT, device_id TEXT REFERENCES device(id), icc_profile TEXT NOT NULL,
                          PRIMARY KEY (model, device_id));

-- Category 0: Mac notebooks by model identifier; several ids share a name.
INSERT INTO device (id, category, name) VALUES
    ('MacBookPro18,1', 0, 'MacBook Pro (16-inch, 2021)'),
    ('MacBookPro18,2', 0, 'MacBook Pro (16-inch, 2021)'),
    ('MacBookPro18,3', 0, 'MacBook Pro (14-inch, 2021)'),
    ('MacBookPro18,4', 0, 'MacBook Pro (14-inch, 2021)'),
    ('Mac14,2', 0, 'MacBook Air (M2, 2022)'),
    ('Mac15,12', 0, 'MacBook Air (13-inch, M3, 2024)'),
    ('Mac16,1', 0, 'MacBook Pro (14-inch, M4, 2024)');
-- Category 1: iPads by model number.
INSERT INTO device (id, category, name) VALUES
    ('A2377', 1, 'iPad Pro 11-inch (3rd generation)'),
    ('A2459', 1, 'iPad Pro 11-inch (3rd generation)'),
    ('A2378', 1, 'iPad Pro 12.9-inch (5th generation)'),
    ('A2461', 1, 'iPad Pro 12.9-inch (5th generation)'),
    ('A2588', 1, 'iPad Air (5th generation)'),
    ('A2696', 1, 'iPad (10th generation)');
-- Category 2: iPhones by model number.
INSERT INTO device (id, category, name) VALUES
    ('A2890', 2, 'iPhone 15 Pro'),
    ('A3102', 2, 'iPhone 15 Pro'),
    ('A2894', 2, 'iPhone 15 Pro Max'),
    ('A2882', 2, 'iPhone 15'),
    ('A3083', 2, 'iPhone 16 Pro/Pro Max'),
    ('A3084', 2, 'iPhone 16 Pro/Pro Max'),
    ('A3293', 2, 'iPhone 16 Pro/Pro Max');
-- Category 99: the general device.
INSERT INTO device (id, category, name) VALUES ('Unknown', 99, 'Unknown');

-- Which of a model's device profiles fits each device.
CREATE TEMP TABLE device_profile (id TEXT, file TEXT);
INSERT INTO device_profile (id, file) VALUES
    ('MacBookPro18,1', 'Liquid Retina XDR.icc'), ('MacBookPro18,2', 'Liquid Retina XDR.icc'),
    ('MacBookPro18,3', 'Liquid Retina XDR.icc'), ('MacBookPro18,4', 'Liquid Retina XDR.icc'),
    ('Mac16,1', 'Liquid Retina XDR.icc'), ('Mac14,2', 'Liquid Retina.icc'), ('Mac15,12', 'Liquid Retina.icc'),
    ('A2377', 'Liquid Retina.icc'), ('A2459', 'Liquid Retina.icc'),
    ('A2378', 'Liquid Retina XDR.icc'), ('A2461', 'Liquid Retina XDR.icc'),
    ('A2588', 'Liquid Retina.icc'), ('A2696', 'Liquid Retina.icc'),
    ('A2890', 'Super Retina XDR.icc'), ('A3102', 'Super Retina XDR.icc'), ('A2894', 'Super Retina XDR.icc'),
    ('A2882', 'Super Retina XDR.icc'), ('A3083', 'Super Retina XDR.icc'), ('A3084', 'Super Retina XDR.icc'),
    ('A3293', 'Super Retina XDR.icc'),
    ('Unknown', 'General.icc');
CREATE TEMP TABLE product_model (model TEXT);
INSERT INTO product_model (model) VALUES ('OS24F1'), ('OS27Q1'), ('OS27U2'), ('OS32U1'), ('OS34W1'), ('OS40W2'),
    ('FW27U3'), ('FW32U6'), ('FW40W4');

-- Every product model maps every device, except that OS34W1 has no general row; the 1080p
-- panel of OS24F1 has no XDR profile and shows the plain one for those devices.
INSERT INTO icc_mapping (model, device_id, icc_profile)
    SELECT m.model, p.id,
           CASE WHEN m.model = 'OS24F1' AND p.file = 'Liquid Retina XDR.icc' THEN 'Liquid Retina.icc' ELSE p.file END
    FROM product_model m, device_profile p
    WHERE NOT (m.model = 'OS34W1' AND p.id = 'Unknown');
-- A row without a model, as older tables carry; no monitor selects it.
INSERT INTO icc_mapping (model, device_id, icc_profile) VALUES ('', 'Unknown', 'General.icc');
