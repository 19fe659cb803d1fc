#pragma once

#include <VxMonitorModel.h>

#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxDirectSearch.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxPartition.h>
#include <VxPipPbp.h>
#include <VxPrintAssist.h>
#include <VxTandri.h>
#include <VxTelcora.h>
#include <VxTolvane.h>
#include <VxVolume.h>

/**
 * The monitor model of a Ludra series monitor: creates the package's 13 feature modules in
 * their fixed order, hands the picture-in-picture module this model's input-source module, and
 * exposes each to QML as a constant property. Everything else is the base's.
 *
 * A property whose module this package does not build yet reads as null, which every widget
 * and module takes as "feature absent".
 */
class LudraMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "Ludra")
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    Q_PROPERTY(VxAutoPivot *autoPivot READ autoPivot CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxDirectSearch *directSearch READ directSearch CONSTANT FINAL)
    Q_PROPERTY(VxTandri *tandri READ tandri CONSTANT FINAL)
    Q_PROPERTY(VxHidpi *hidpi READ hidpi CONSTANT FINAL)
    Q_PROPERTY(VxTolvane *tolvane READ tolvane CONSTANT FINAL)
    Q_PROPERTY(VxTelcora *telcora READ telcora CONSTANT FINAL)
    Q_PROPERTY(VxInputSource *inputSource READ inputSource CONSTANT FINAL)
    Q_PROPERTY(VxPartition *partition READ partition CONSTANT FINAL)
    Q_PROPERTY(VxPipPbp *pipPbp READ pipPbp CONSTANT FINAL)
    Q_PROPERTY(VxPrintAssist *printAssist READ printAssist CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)

public:
    explicit LudraMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    ~LudraMonitorModel() override;

    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxAutoPivot *autoPivot() const { return m_autoPivot; }
    VxBrightness *brightness() const { return m_brightness; }
    VxDirectSearch *directSearch() const { return m_directSearch; }
    VxTandri *tandri() const { return m_tandri; }
    VxHidpi *hidpi() const { return m_hidpi; }
    VxTolvane *tolvane() const { return m_tolvane; }
    VxTelcora *telcora() const { return m_telcora; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxPartition *partition() const { return m_partition; }
    VxPipPbp *pipPbp() const { return m_pipPbp; }
    VxPrintAssist *printAssist() const { return m_printAssist; }
    VxVolume *volume() const { return m_volume; }

private:
    VxApplicationMode *m_applicationMode = nullptr;
    VxAutoPivot *m_autoPivot = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxDirectSearch *m_directSearch = nullptr;
    VxTandri *m_tandri = nullptr;
    VxHidpi *m_hidpi = nullptr;
    VxTolvane *m_tolvane = nullptr;
    VxTelcora *m_telcora = nullptr;
    VxInputSource *m_inputSource = nullptr;
    VxPartition *m_partition = nullptr;
    VxPipPbp *m_pipPbp = nullptr;
    VxPrintAssist *m_printAssist = nullptr;
    VxVolume *m_volume = nullptr;
};
