// Telcora's start-up check and the device list of the device-matched store.
//
// The start-up check of an unchanged ICC folder: the module walks one model's packaged
// profiles and compares each with its copy (goal: under 20 ms). The device list of a category
// with its own open and close of the shared database connection (goal: under 5 ms per call).
//
// The model is started as a package starts it, through the module tests' fixture, on the
// package's OS27Q1 schema, profiles and profile database.

#include "VxAppleColorSync.h"
#include "VxTelcora.h"

#include <ModuleTestFixture.h>
#include <VxUtils.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>

// The program plays the first package, so the module finds its packaged database.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

std::unique_ptr<ModuleTestFixture> startedFixture()
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("telcorabench"));
    fixture->setMonitor(QStringLiteral("OS27Q1"), QStringLiteral("SN01"));
    fixture->addModule<VxTelcora>();
    fixture->start();
    return fixture;
}

void BM_StartupCheckOfUnchangedFolder(benchmark::State &state)
{
    auto fixture = startedFixture();
    VxTelcora *telcora = fixture->module<VxTelcora>();
    for (auto _ : state)
        telcora->migrateIccProfiles();
}
BENCHMARK(BM_StartupCheckOfUnchangedFolder)->Unit(benchmark::kMillisecond);

void BM_DevicesOfACategory(benchmark::State &state)
{
    auto fixture = startedFixture();
    VxAppleColorSync *store = fixture->module<VxTelcora>()->appleColorSync();
    for (auto _ : state) {
        const QVariantList devices = store->devices(VxAppleColorSync::DeviceIPad);
        benchmark::DoNotOptimize(devices.size());
    }
}
BENCHMARK(BM_DevicesOfACategory)->Unit(benchmark::kMillisecond);

} // namespace
