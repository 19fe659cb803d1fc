#pragma once

#include "VxSharedExport.h"

#include <QObject>
#include <QString>

/** One operating-system Focus mode: its id and the name the user gave it. */
class VXSHARED_EXPORT FocusModeInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    FocusModeInfo(const QString &id, const QString &name, QObject *parent = nullptr);
    ~FocusModeInfo() override;

    QString id() const { return m_id; }
    QString name() const { return m_name; }

private:
    const QString m_id;
    const QString m_name;
};
