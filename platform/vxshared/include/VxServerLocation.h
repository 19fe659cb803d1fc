#pragma once

#include "VxSharedExport.h"

#include <QObject>

/** The computer's location, for sun times. Status 1 means latitude and longitude are known. */
class VXSHARED_EXPORT VxServerLocation : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Unknown = 0,
        Known = 1,
        Denied = 2
    };
    Q_ENUM(Status)

    static VxServerLocation *instance();

    int locationStatus() const { return m_status; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }

    /** Test hook: sets the location and emits locationStatusChanged. */
    void setLocation(int status, double latitude, double longitude);

Q_SIGNALS:
    void locationStatusChanged();

private:
    explicit VxServerLocation(QObject *parent = nullptr);
    int m_status = Unknown;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
};
