/*
 * Holds the text, anchor and visibility; an empty text hides the tip, and hide() leaves text and
 * anchor in place.
 */
#include "VxToolTipState.h"

VxToolTipState::VxToolTipState(QObject *parent)
    : QObject(parent)
{
}

void VxToolTipState::show(const QString &text, QObject *anchor)
{
    m_text = text;
    m_anchor = anchor;
    m_visible = !text.isEmpty();
    Q_EMIT changed();
}

void VxToolTipState::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}

#include "moc_VxToolTipState.cpp"
