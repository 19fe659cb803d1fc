#pragma once

#include "QmlTestFacet.h"

#include <QStringList>

#include <memory>

class QTemporaryDir;

/**
 * `fixture.platform`: the simulated platform services: the calls made of them, the system-wide
 * key listener, the ICC profile folder, and the rule that GUI-only calls come from the GUI thread.
 */
class QmlTestPlatform : public QmlTestFacet
{
    Q_OBJECT

public:
    explicit QmlTestPlatform(QmlTestFixture *fixture);
    ~QmlTestPlatform() override;

    /** The platform's and the smart-KVM service's recorded calls, as "name(arguments)". */
    Q_INVOKABLE QStringList calls() const;
    /**
     * A key press anywhere in the system, as the platform's key listener reports it
     * (`modifiers` as Qt.ShiftModifier | ..., `key` as Qt.Key_A ...); then drains.
     */
    Q_INVOKABLE void pressKey(int modifiers, int key, bool autoRepeat = false);
    /**
     * Points the platform's ICC folder at a fresh temporary folder until reset(), for tests that
     * add or remove profiles; call it before attaching the monitors that should use it.
     */
    Q_INVOKABLE void useTemporaryIccFolder();
    /** The test expects one GUI-only platform call from a queue; without this it fails. */
    Q_INVOKABLE void expectWrongThreadCall();

    /** From now on a display setter, window call or smart-KVM call made off the GUI thread fails the test. */
    static void armThreadRule();

    void reset() override;

private:
    std::unique_ptr<QTemporaryDir> m_iccFolder; // the ICC folder of useTemporaryIccFolder(), until reset()
};
