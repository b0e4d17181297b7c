// Runs one operation on the data file of the current directory, the way the window runs it,
// for tests that need another user's permissions, injected system-call failures or a kill.
//   load                 the first activation's load: prints each name read
//   save NAME [VALUE]    load, then save NAME with VALUE as its appraisal
//   delete NAME          load, then delete NAME
//   repeat-save NAME     load, then save NAME over and over, its appraisal "A" and "B" in turn
//   many PREFIX COUNT    load, then for i = 1 to COUNT: save PREFIX-i (appraisal "vi"); every
//                        third i, delete PREFIX-(i-1); every fourth, save "Commun" with the
//                        appraisal PREFIX-i. Each operation prints one line, "OP NAME VALUE ok",
//                        "... absent" (a delete that found nothing) or "... erreur MESSAGE";
//                        the table is the one loaded at the start, as in a window left open.
//   career-save NAME ECHELON
//                        keeps NAME's inputs of the career window in the career file, the
//                        échelon given, beside the data file; the data file is loaded first
//   career-many PREFIX COUNT
//                        for i = 1 to COUNT: career-save PREFIX-i with échelon i % 11 + 1, each
//                        reported on its own line as by "many"
// The operation itself, after the load, is framed by "@@début" and "@@fin" on the standard
// error, so that a tracer can tell its system calls from the start's. The last line of the
// standard output is "ok", or the error's code (0 for one that has none) and message; the exit
// status is 0 or 3.
#include "files/AccessError.h"
#include "records/CareerFile.h"
#include "records/DataFile.h"
#include "records/RecordOperations.h"

#include <cstdio>

namespace {

void mark(const char* text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void take(IdentityRecord& record, const QString& appraisal)
{
    WriteField(record, RecordField::Step, QStringLiteral("4"));
    WriteField(record, RecordField::PromotionDate, QStringLiteral("31/08/20"));
    WriteField(record, RecordField::InspectionDate, QStringLiteral("  /  /  "));
    WriteField(record, RecordField::Mark, QStringLiteral("15,5"));
    WriteField(record, RecordField::Appraisal, appraisal);
    WriteField(record, RecordField::SeniorityStart, QStringLiteral("01/09/05"));
    WriteField(record, RecordField::Numen, QStringLiteral("12e3456789abc"));
    for (const RecordField field : { RecordField::Gestion1, RecordField::Gestion2,
             RecordField::Poste, RecordField::Min, RecordField::Dossier, RecordField::Letter })
        WriteField(record, field, QStringLiteral("7"));
}

void save(RecordTable& table, const QString& name, const QString& appraisal)
{
    SaveRecord(table, name, [&](IdentityRecord& record) { take(record, appraisal); });
}

// One operation of `many`, reported on its own line whatever happens to it.
template <typename Operation>
void reported(const char* what, const QString& name, const QString& value, Operation operation)
{
    QString result;
    try {
        result = operation() ? QStringLiteral("ok") : QStringLiteral("absent");
    } catch (const ParcovalError& error) {
        result = QStringLiteral("erreur ") + error.message();
    }
    std::printf("%s\t%s\t%s\t%s\n", what, name.toUtf8().constData(), value.toUtf8().constData(),
        result.toUtf8().constData());
    std::fflush(stdout);
}

void many(RecordTable& table, const QString& prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(prefix).arg(i);
        const QString value = QStringLiteral("v%1").arg(i);
        reported("save", name, value, [&] {
            save(table, name, value);
            return true;
        });
        if (i % 3 == 0) {
            const QString previous = QStringLiteral("%1-%2").arg(prefix).arg(i - 1);
            reported("delete", previous, QString(), [&] { return DeleteRecord(table, previous); });
        }
        if (i % 4 == 0) {
            reported("save", QStringLiteral("Commun"), name, [&] {
                save(table, QStringLiteral("Commun"), name);
                return true;
            });
        }
    }
}

void careerSave(const QString& name, int echelon)
{
    SavedCareerInputs inputs;
    inputs.grade = QStringLiteral("classe_normale");
    inputs.echelon = echelon;
    inputs.since = QStringLiteral("2022-09-01");
    inputs.keptMonths = 4;
    SaveCareerInputs(name, inputs);
}

void careerMany(const QString& prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("%1-%2").arg(prefix).arg(i);
        const int echelon = i % 11 + 1;
        reported("career-save", name, QString::number(echelon), [&] {
            careerSave(name, echelon);
            return true;
        });
    }
}

int run(int argc, char* argv[])
{
    const QString operation = QString::fromLocal8Bit(argv[1]);
    const QString name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    RecordTable table;
    try {
        ReadDataFile(table, [&](const QString& read) {
            if (operation == u"load")
                std::puts(read.toUtf8().constData());
        });
    } catch (const ParcovalError&) {
        // The window reports it and starts with an empty table; a save then reads again.
        if (operation == u"load")
            throw;
    }
    mark("@@début\n");
    if (operation == u"save")
        save(table, name, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("bien"));
    else if (operation == u"delete")
        DeleteRecord(table, name);
    else if (operation == u"repeat-save")
        for (int turn = 0;; turn ^= 1)
            save(table, name, turn ? QStringLiteral("B") : QStringLiteral("A"));
    else if (operation == u"many" && argc > 3)
        many(table, name, QString::fromLocal8Bit(argv[3]).toInt());
    else if (operation == u"career-save" && argc > 3)
        careerSave(name, QString::fromLocal8Bit(argv[3]).toInt());
    else if (operation == u"career-many" && argc > 3)
        careerMany(name, QString::fromLocal8Bit(argv[3]).toInt());
    else if (operation != u"load")
        return 2;
    mark("@@fin\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    try {
        const int status = run(argc, argv);
        if (status == 0)
            std::puts("ok");
        return status;
    } catch (const AccessError& error) {
        std::printf("%d %s\n", error.code(), error.what());
    } catch (const ParcovalError& error) {
        std::printf("0 %s\n", error.what());
    }
    return 3;
}
