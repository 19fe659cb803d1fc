#pragma once

#include <QTranslator>

/// A translator that marks every text of one context with a leading "~", so a test sees which
/// texts went through qsTr and which were passed on as they are.
class MarkingTranslator : public QTranslator
{
public:
    /// Marks the texts of `context` only; every other context stays untranslated.
    explicit MarkingTranslator(const char *context = "PackageStrings");

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    bool isEmpty() const override;

private:
    QByteArray m_context;
};
