#pragma once

#include "PanelkitExport.h"

#include <QObject>
#include <QString>

/**
 * One entry of a monitor's VCP tree as the host reads it from a model schema, for
 * example one colour (picture) mode. Packages derive their own node types from it and
 * hand the host a factory with the constructor's signature.
 */
class PANELKIT_EXPORT VCPNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int code READ code CONSTANT)
    Q_PROPERTY(int subCode READ subCode CONSTANT)

public:
    /**
     * `code` and `subCode` are the node's VCP value and the sub-code that tells apart two
     * nodes sharing a value; `name` is the schema name. `text1` and `text2` carry whatever
     * else the schema says of the node, in a form agreed between host and node type.
     */
    VCPNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1, const QString &text2);
    ~VCPNode() override;

    QString name() const { return m_name; }
    int code() const { return m_code; }
    int subCode() const { return m_subCode; }
    QString text1() const { return m_text1; }
    QString text2() const { return m_text2; }

private:
    const int m_code;
    const int m_subCode;
    const QString m_name;
    const QString m_text1;
    const QString m_text2;
};

/** The factory the host calls for each node it reads from a schema. */
using VCPNodeCreator = VCPNode *(*)(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                                    const QString &text2);
