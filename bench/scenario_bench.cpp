// The scenario statistics on the GUI thread. Every sync of every monitor recomputes the totals
// of the range the statistics page shows; with ten years of daily use in the table, one update
// must stay well under 1 ms for each range kind. A scenario change books the running time and
// writes the whole table to the settings: goal under 5 ms.
//
// The model is started as a package starts it, through the module tests' fixture, on the
// application-mode tests' monitor "VXAPPMODE", with the fake clock.

#include "VxScenario.h"

#include <ModuleTestFixture.h>
#include <VxUtils.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

namespace {

constexpr int TableDays = 3650;

QString tenYearTable(const QDate &lastDay)
{
    QJsonObject table;
    for (int i = 0; i < TableDays; ++i) {
        table.insert(lastDay.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")),
                     QJsonObject{{QStringLiteral("work"), 3600 + i % 600},
                                 {QStringLiteral("video"), 1800},
                                 {QStringLiteral("game"), i % 900}});
    }
    return QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
}

std::unique_ptr<ModuleTestFixture> startWithTable()
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenariobench"));
    const QDateTime now = QDateTime(QDate(2026, 6, 17), QTime(15, 0));
    fixture->clock().setWallTime(now);
    fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("BENCH1"));
    fixture->simulator()->addScenarioRegister();
    fixture->addModule<VxScenario>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->storeModuleSetting<VxScenario>(QStringLiteral("recordedDurations"), tenYearTable(now.date().addDays(-1)));
    fixture->start();
    return fixture;
}

void BM_TotalsOfOneSync(benchmark::State &state)
{
    const auto fixture = startWithTable();
    VxScenario *scenario = fixture->module<VxScenario>();
    scenario->setDurationTypeValue(int(state.range(0)));
    for (auto _ : state)
        scenario->updateDurations();
    state.SetLabel(QMetaEnum::fromType<VxScenario::DurationType>().valueToKey(int(state.range(0))));
}
BENCHMARK(BM_TotalsOfOneSync)
    ->Arg(VxScenario::DurationAll)
    ->Arg(VxScenario::DurationYearly)
    ->Arg(VxScenario::DurationMonthly)
    ->Arg(VxScenario::DurationWeekly)
    ->Unit(benchmark::kMicrosecond);

void BM_RecordingWithPersisting(benchmark::State &state)
{
    const auto fixture = startWithTable();
    VxScenario *scenario = fixture->module<VxScenario>();
    for (auto _ : state) {
        fixture->clock().advance(1000);
        scenario->updateRecordedDurations();
    }
}
BENCHMARK(BM_RecordingWithPersisting)->Unit(benchmark::kMicrosecond);

} // namespace
