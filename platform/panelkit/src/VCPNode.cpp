/*
 * Keeps a node's two codes and three texts as passed in; a QObject parent deletes it.
 */
#include "VCPNode.h"

VCPNode::VCPNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                 const QString &text2)
    : QObject(parent)
    , m_code(code)
    , m_subCode(subCode)
    , m_name(name)
    , m_text1(text1)
    , m_text2(text2)
{
}

VCPNode::~VCPNode() = default;

#include "moc_VCPNode.cpp"
