#pragma once

#include "VxTolvaneKeySetting.h"

/**
 * The looping (dot) key of the controller: every press steps to the next of the options it
 * cycles through, for example three picture modes, or mute on and off. The monitor keeps the
 * whole choice in VCP 0x51 as a bit mask: the category's bit with one bit per chosen option.
 */
class VxTolvaneKeyLooping : public VxTolvaneKeySetting
{
    Q_OBJECT
    /** The most options the key may cycle through; -1 for no limit. */
    Q_PROPERTY(int maxOptionNum READ maxOptionNum CONSTANT)
    /** The name under which the pages show the key ("Looping" or "Menu"). */
    Q_PROPERTY(QString loopingKeyType READ loopingKeyType CONSTANT)

public:
    static constexpr quint8 VcpLooping = 0x51;

    explicit VxTolvaneKeyLooping(VxTolvane *owner);

    /** Reads the key's rows and its "LoopingMaxOptionNum" and "LoopingKey Type" properties. */
    void readSchema(const QByteArray &table) override;
    /** Reads VCP 0x51 and takes over the category and options whose bits make up its value exactly. */
    void syncHwState(VxSyncTasks &tasks) override;

    int maxOptionNum() const { return m_maxOptionNum; }
    QString loopingKeyType() const { return m_loopingKeyType; }

protected:
    /**
     * "KvmSwitch", "Mute" and "MainMenu" with any options; other categories with two or more
     * different options, at most maxOptionNum.
     */
    bool applicableTestFunc(const QString &category, const QStringList &values) const override;
    /** Without options only a category whose options share one code can be written. */
    bool resolves(const QString &category, const QStringList &values) const override;
    /** Writes the mask of the options (or the category's shared code) to VCP 0x51. */
    bool applyFunc(const QString &category, const QStringList &values) override;

    /** The mask of `values` in `category`; without values the category's shared code. */
    quint32 assignmentMask(const QString &category, const QStringList &values) const;
    /** The code that every option of `category` has, when they all share one. */
    std::optional<quint32> sharedCode(const QString &category) const;
    /**
     * The options of `category` whose codes lie within `value`, in table order, when they
     * together with `extraBits` make up `value` exactly; empty otherwise.
     */
    QStringList optionsMakingUp(const QString &category, quint32 value, quint32 extraBits) const;
    /**
     * Hands a matched assignment to the sync list. A mask has no order: the same options as
     * the key holds keep the order the user gave them.
     */
    void adoptMask(VxSyncTasks &tasks, const QString &category, const QStringList &selection);

private:
    int m_maxOptionNum = -1;
    QString m_loopingKeyType = QStringLiteral("Looping");
};
