#!/usr/bin/env python3
"""Writes the Ludra package's model schemas, extended schemas and model list.

The 27 models differ in panel size, inputs and the features they switch on; the table below is
the one place they are described. Run from the repository root after changing it; the output
lands in packages/LudraPackage/resources (schema/model/*.xml and models.cmake).
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packages", "LudraPackage", "resources")

# Panel sizes in millimetres (width, height).
P25 = ("552.96", "311.04")
P27 = ("596.74", "335.66")
P31 = ("697.31", "392.23")
P32A = ("698.11", "398.69")
P32B = ("708.48", "398.52")
P34 = ("799.8", "334.8")

# model: (panel, tolvane generation or None, auto pivot, tandri plus, thunderbolt)
MODELS = [
    ("LD25F1", P25, None, True, False, False), ("LD25F2", P25, None, True, False, False),
    ("LD25Q1", P25, None, True, False, False), ("LD25Q2", P25, None, False, False, False),
    ("LD27Q1", P27, None, True, False, False), ("LD27Q2", P27, None, True, False, False),
    ("LD27Q3", P27, None, False, False, False), ("LD27U1", P27, None, True, True, False),
    ("LD27U2", P27, None, True, True, True), ("LD27U3", P27, "Gen3_Ludra", True, True, True),
    ("LD27P1", P27, None, False, True, True),
    ("LD31U1", P31, None, False, True, False), ("LD31U2", P31, None, False, True, True),
    ("LD31U3", P31, None, False, True, True), ("LD31P1", P31, "Gen3_Ludra", False, True, True),
    ("LD32U1", P32A, None, False, True, False), ("LD32U2", P32A, None, False, True, True),
    ("LD32P1", P32A, None, False, True, True),
    ("LD32U4", P32B, None, False, True, False), ("LD32U5", P32B, None, False, True, True),
    ("LD32P2", P32B, "Gen3_Ludra", False, True, True), ("LD32P3", P32B, None, False, True, True),
    ("LD34W1", P34, None, False, False, False), ("LD34W2", P34, None, False, False, False),
    ("LD34W3", P34, None, False, True, False), ("LD34W4", P34, None, False, True, True),
    ("LD34C1", P34, "Gen3_Ludra", False, True, True),
]

# Models whose picture modes name a profile of their own folder (the others name none).
PROFILED = [m[0] for m in MODELS if not m[0].endswith("Q2") and not m[0].endswith("F2")][:19]

MODES = [("Brevan", "0x0F", "0x00"), ("sRGB", "0x0A", "0x00"), ("Display-P3", "0x22", "0x00"),
         ("Cinema", "0x32", "0x00"), ("Game", "0x28", "0x00"), ("HDR", "0x23", "0x00"),
         ("User", "0x12", "0x00")]


def vcp(type_, category, value, name=None):
    return '    <VCPcode Type="%s" Name="%s" Category="%s" Value="%s"/>\n' % (type_, name or type_, category, value)


def schema(model):
    out = '<?xml version="1.0" encoding="UTF-8"?>\n<VCPTree>\n  <VCPList>\n'
    for name, code, sub in MODES:
        profile = ""
        if model in PROFILED:
            profile = ' IccProfile="%s/%s"' % (model, "sRGB Profile.icc" if name == "sRGB" else model + ".icm")
        extra = ' isHDR="on"' if name == "HDR" else ' TandriEnable="on"'
        out += ('    <VCPcode Type="%s" Name="%s" Category="Picture Mode" Code="%s" SHCode="%s"%s'
                ' BrightnessEnable="on" ContrastEnable="on" SharpnessEnable="on"%s/>\n') % (name, name, code, sub, profile, extra)
    return out + '  </VCPList>\n</VCPTree>\n'


def extended(model, panel, tolvane, pivot, plus, thunderbolt):
    out = '<?xml version="1.0" encoding="UTF-8"?>\n<VCPTree>\n  <VCPList>\n'
    out += vcp("Width", "PanelSize", panel[0]) + vcp("Height", "PanelSize", panel[1])
    out += vcp("Brightness", "Brightness", "on") + vcp("Volume", "Volume", "on") + vcp("MaxVolume", "MaxVolume", "50")
    out += vcp("Telcora", "Telcora", "on") + vcp("AppleColorSync", "AppleColorSync", "on" if model in PROFILED else "off")
    out += vcp("Auto Pivot", "Auto Pivot", "on" if pivot else "off")
    out += vcp("PIP", "PIP PBP Lumetra", "on") + vcp("PBP", "PIP PBP Lumetra", "on")
    for port in ("USB-C", "HDMI1", "HDMI2", "DisplayPort"):
        out += vcp(port, "Input Source", "on")
    out += vcp("Thunderbolt3", "Input Source", "on" if thunderbolt else "off")
    out += vcp("Tandri", "Tandri", "on") + vcp("TandriPlus", "TandriPlus", "on" if plus else "off")
    out += vcp("Hidpi", "Hidpi", "on") + vcp("PrintAssist", "PrintAssist", "on")
    if tolvane:
        out += vcp("Tolvane", "Tolvane", tolvane)
        for key in ("Shortcut123", "LoopingTwoPages", "Dial", "Channel"):
            out += vcp(key, "Tolvane Keys", "on")
    return out + '  </VCPList>\n</VCPTree>\n'


def main():
    folder = os.path.join(ROOT, "schema", "model")
    os.makedirs(folder, exist_ok=True)
    for model, panel, tolvane, pivot, plus, thunderbolt in MODELS:
        with open(os.path.join(folder, model + ".xml"), "w", encoding="utf-8") as f:
            f.write(schema(model))
        with open(os.path.join(folder, model + "_ext.xml"), "w", encoding="utf-8") as f:
            f.write(extended(model, panel, tolvane, pivot, plus, thunderbolt))
    with open(os.path.join(ROOT, "models.cmake"), "w", encoding="utf-8") as f:
        f.write("# The monitor models the Ludra package serves, in the order the package lists them\n"
                "# (written by tools/ludra/make-schemas.py). Models with display profiles are listed apart.\n")
        f.write("set(LUDRA_MODELS\n    %s)\n" % "\n    ".join(m[0] for m in MODELS))
        f.write("set(LUDRA_PROFILED_MODELS\n    %s)\n" % "\n    ".join(PROFILED))


if __name__ == "__main__":
    main()
