// A logged change with a small and with a large change log: the next log key comes from a
// sequence, checked against the highest key through the key's descending index, so both should
// cost about the same.
#include "bench/BenchDatabase.h"
#include "db/CallWatch.h"
#include "db/Db.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void fillChangeLog(Db& db, int rows) {
    // One server-side loop instead of a million round trips; it runs longer than a write may
    // wait on another desk's lock.
    const std::chrono::milliseconds lockWait = CallWatch::lockLimit();
    CallWatch::setLockLimit(std::chrono::minutes(10));
    db.execute({QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                               "WHILE (I <= %1) DO BEGIN "
                               "INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(:I,'0','x'); "
                               "I = I + 1; END END")
                    .arg(rows),
                {}});
    CallWatch::setLockLimit(lockWait);
}

void loggedInsert(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("changelog.fdb"));
    createEmptyDatabase(path);
    useDatabaseInSettings(folder.filePath(QStringLiteral("settings")), path);
    Db setUp;
    openBenchDatabase(setUp, path);
    fillChangeLog(setUp, int(state.range(0)));
    Db window;
    window.open();
    qint32 key = 1;
    for (auto _ : state) {
        window.executeLogged(
            {QStringLiteral("INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')"),
             {key++, QStringLiteral("Harian")}});
    }
    state.SetLabel(std::to_string(state.range(0)) + " log rows before");
}

} // namespace

BENCHMARK(loggedInsert)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
