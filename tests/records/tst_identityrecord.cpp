/*
 * Checks how an IdentityRecord stores its fields and how WriteField, ReadField and TakeFields move
 * text in and out of them. Each field is one length byte followed by its capacity in bytes. The
 * fields sit back to back in enum order and fill the record exactly. Text is converted to and from
 * Windows-1252 and cut to capacity, with unmappable characters written as '?', and Numen
 * upper-cases only a to z. RecordTable::find is checked to match names exactly among its first
 * count slots.
 */
#include "records/IdentityRecord.h"
#include "records/RecordFields.h"
#include "records/RecordTable.h"
#include "support/TestRecords.h"

#include <QStringDecoder>
#include <QtTest>

// Needed so RecordField can be a QTest data column and be taken back with QFETCH.
Q_DECLARE_METATYPE(RecordField)

namespace {

// Copies count raw bytes starting at from, letting tests compare a field's stored bytes with a
// QByteArray.
QByteArray bytesOf(const IdentityRecord& record, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(record.bytes.data()) + from, count);
}

} // namespace

class TestIdentityRecord : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the offset of the field's length byte and its capacity. The text starts at
    // offset + 1, so Step's length byte sits at 21, just after Name's 1 + 20 bytes.
    void layout_data()
    {
        QTest::addColumn<RecordField>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        QTest::newRow("Name") << RecordField::Name << 0 << 20;
        QTest::newRow("Step") << RecordField::Step << 21 << 2;
        QTest::newRow("PromotionDate") << RecordField::PromotionDate << 24 << 10;
        QTest::newRow("Mark") << RecordField::Mark << 35 << 6;
        QTest::newRow("InspectionDate") << RecordField::InspectionDate << 42 << 10;
        QTest::newRow("Appraisal") << RecordField::Appraisal << 53 << 20;
        QTest::newRow("SeniorityStart") << RecordField::SeniorityStart << 74 << 10;
        QTest::newRow("Numen") << RecordField::Numen << 85 << 20;
        QTest::newRow("Gestion1") << RecordField::Gestion1 << 106 << 10;
        QTest::newRow("Gestion2") << RecordField::Gestion2 << 117 << 10;
        QTest::newRow("Poste") << RecordField::Poste << 128 << 10;
        QTest::newRow("Min") << RecordField::Min << 139 << 5;
        QTest::newRow("Dossier") << RecordField::Dossier << 145 << 5;
        QTest::newRow("Letter") << RecordField::Letter << 151 << 1;
    }
    // A field filled to its capacity occupies exactly its bytes and touches no other.
    void layout()
    {
        QFETCH(RecordField, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        IdentityRecord record;
        // 0xEE marks bytes the write must not touch, so a stray write on either side of the field
        // shows up.
        record.bytes.fill(0xEE);
        // Three characters over capacity force truncation, so the length byte must read capacity
        // rather than capacity + 3.
        WriteField(record, field, QString(capacity + 3, u'7'));
        QCOMPARE(int(record.bytes[std::size_t(offset)]), capacity);
        QCOMPARE(bytesOf(record, offset + 1, capacity), QByteArray(capacity, '7'));
        if (offset > 0)
            QCOMPARE(int(record.bytes[std::size_t(offset - 1)]), 0xEE);
        // Letter ends at 153, the record's last byte, so it has no neighbour after it to check.
        if (offset + 1 + capacity < IdentityRecord::kSize)
            QCOMPARE(int(record.bytes[std::size_t(offset + 1 + capacity)]), 0xEE);
        QCOMPARE(ReadField(record, field), QString(capacity, u'7'));
    }

    // Offsets must follow enum order with no gaps. Name at 0 with 20 bytes leads to 21, Step at 21
    // with 2 bytes leads to 24, and so on until Letter ends at 153, which must equal kSize.
    void fieldsTileTheRecord()
    {
        int next = 0;
        for (int i = 0; i <= int(RecordField::Letter); ++i) {
            const FieldLayout layout = LayoutOf(RecordField(i));
            QCOMPARE(layout.offset, next);
            next += layout.capacity + 1;
        }
        QCOMPARE(next, IdentityRecord::kSize);
        // The struct has no padding or members beyond its bytes.
        QCOMPARE(int(sizeof(IdentityRecord)), IdentityRecord::kSize);
    }

    void sixCharacterNameInAFreshSlot()
    {
        const IdentityRecord record = named(QStringLiteral("Dupont"));
        QCOMPARE(int(record.bytes[0]), 6);
        QCOMPARE(bytesOf(record, 1, 6), QByteArray("Dupont"));
        // The 14 bytes after the text, up to Name's capacity of 20, are zero.
        QCOMPARE(bytesOf(record, 7, 14), QByteArray(14, '\0'));
    }

    void longNameIsCutTo20()
    {
        // The name is 25 characters long, and only the first 20 are kept.
        const IdentityRecord record = named(QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(int(record.bytes[0]), 20);
        QCOMPARE(ReadField(record, RecordField::Name), QStringLiteral("Abcdefghijklmnopqrst"));
    }

    void numenUpperCasesOnlyAToZ()
    {
        IdentityRecord record;
        WriteField(record, RecordField::Numen, QStringLiteral("abzé09xY"));
        // The literal is split after \xE9 because a hex escape would otherwise swallow the
        // following 0 and 9. é is stored as 0xE9 and is not upper-cased, and the digits stay as
        // they are.
        QCOMPARE(bytesOf(record, 85, 9),
            QByteArray("\x08"
                       "ABZ\xE9"
                       "09XY"));
        WriteField(record, RecordField::Name, QStringLiteral("abz"));
        QCOMPARE(ReadField(record, RecordField::Name), QStringLiteral("abz"));
    }

    void emptyMaskedDateIsStoredWithLength8()
    {
        IdentityRecord record;
        WriteField(record, RecordField::InspectionDate, QStringLiteral("  /  /  "));
        // The mask is written as text with length 8. The explicit size 11 keeps the two trailing
        // zero bytes of the 10-byte capacity.
        QCOMPARE(bytesOf(record, 42, 11), QByteArray("\x08  /  /  \0\0", 11));
    }

    // A shorter text leaves zeros behind it, never the tail of the longer one before it.
    void shorterTextClearsTheRestOfItsField()
    {
        IdentityRecord record = named(QStringLiteral("Marie-Christine Lefèvre"));
        WriteField(record, RecordField::Name, QStringLiteral("Paul"));
        // The first write fills all 20 bytes. Afterwards, the 4 bytes of Paul are followed by 16
        // zeros.
        QCOMPARE(bytesOf(record, 0, 21), QByteArray("\x04Paul", 5) + QByteArray(16, '\0'));
    }

    // Files written by older programs kept such tails; reading takes only the length's bytes.
    void bytesAfterTheTextAreIgnored()
    {
        IdentityRecord record = named(QStringLiteral("Bernadette"));
        // Shortening the length alone leaves "nadette" in place, but reading stops after the three
        // bytes the length byte counts.
        record.bytes[0] = 3;
        QCOMPARE(ReadField(record, RecordField::Name), QStringLiteral("Ber"));
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("accents") << "Élève à Noël" << QByteArray("\xC9l\xE8ve \xE0 No\xEBl")
                                 << "Élève à Noël";
        QTest::newRow("euro et œ") << "€œ" << QByteArray("\x80\x9C") << "€œ";
        // The literal is split because d is a hex digit and would join \xF3. Ł and ź have no byte
        // in the code page and become '?'.
        QTest::newRow("hors de la page de code") << "Łódź"
                                                 << QByteArray("?\xF3"
                                                               "d?")
                                                 << "?ód?";
        // The emoji is a surrogate pair of two UTF-16 units, yet it is written as a single '?'.
        QTest::newRow("hors du plan de base") << "a😀b" << QByteArray("a?b") << "a?b";
        // Bytes 0x81 and 0x9D have no Windows-1252 character, yet they map to U+0081 and U+009D
        // and back unchanged.
        QTest::newRow("octets non attribués, gardés") << QStringLiteral(
            "\u0081\u009D") << QByteArray("\x81\x9D") << QStringLiteral("\u0081\u009D");
        // U+0080 becomes '?' because byte 0x80 already stands for the euro sign.
        QTest::newRow("contrôle sans octet") << QStringLiteral("\u0080") << QByteArray("?") << "?";
    }

    // Every byte reads as the system's own converter reads it, where the system has one (Qt
    // with ICU), and writes back as itself.
    void everyByteReadsAndWritesBack()
    {
        // The comparison runs only when this decoder is valid, so the loop still checks the round
        // trip on systems without one.
        QStringDecoder system("windows-1252");
        for (int code = 0; code < 256; ++code) {
            const QByteArray byte(1, char(code));
            IdentityRecord record;
            // Appraisal's length byte sits at 53. Setting it to 1 makes byte 54 the whole text,
            // including code 0.
            record.bytes[53] = 1;
            record.bytes[54] = std::uint8_t(code);
            const QString read = ReadField(record, RecordField::Appraisal);
            if (system.isValid())
                QCOMPARE(read, system.decode(byte));
            IdentityRecord written;
            WriteField(written, RecordField::Appraisal, read);
            // The length written must be 1 again, or the comparison takes the wrong number of
            // bytes.
            QCOMPARE(bytesOf(written, 54, int(written.bytes[53])), byte);
        }
    }
    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        IdentityRecord record;
        WriteField(record, RecordField::Appraisal, text);
        QCOMPARE(bytesOf(record, 54, int(record.bytes[53])), bytes);
        QCOMPARE(ReadField(record, RecordField::Appraisal), readBack);
    }

    void lengthByteBeyondCapacityReadsWhatFits()
    {
        IdentityRecord record;
        WriteField(record, RecordField::Letter, QStringLiteral("B"));
        // 200 is far past Letter's capacity of 1 and past the record's end, yet reading takes only
        // the one byte that fits.
        record.bytes[151] = 200;
        QCOMPARE(ReadField(record, RecordField::Letter), QStringLiteral("B"));
    }

    void takeFields()
    {
        IdentityRecord record = named(QStringLiteral("Durand"));
        // Each text field gets "x" and its field number.
        TakeFields(
            record, 9, [](RecordField field) { return QStringLiteral("x%1").arg(int(field)); });
        // The name is left as it was. Step holds the step index plus one, so 9 is stored as "10".
        QCOMPARE(ReadField(record, RecordField::Name), QStringLiteral("Durand"));
        QCOMPARE(ReadField(record, RecordField::Step), QStringLiteral("10"));
        QCOMPARE(ReadField(record, RecordField::PromotionDate), QStringLiteral("x2"));
        QCOMPARE(ReadField(record, RecordField::Dossier), QStringLiteral("x12"));
        // Numen is field 7 and upper-cases "x7" to "X7". Letter is field 13, and "x13" is cut to
        // its capacity of 1.
        QCOMPARE(ReadField(record, RecordField::Numen), QStringLiteral("X7"));
        QCOMPARE(ReadField(record, RecordField::Letter), QStringLiteral("x"));
        QCOMPARE(StepIndexOf(record), 9);
    }

    // Every text field but the name and the step is filled, each once.
    void fillOrderHoldsEveryTextField()
    {
        QSet<RecordField> fields;
        for (const TextField& text : kTextFieldsInFillOrder) {
            QVERIFY(!fields.contains(text.field));
            fields.insert(text.field);
            QCOMPARE(text.capacity, LayoutOf(text.field).capacity);
        }
        // There are 14 fields in all, and leaving out Name and Step leaves 12.
        QCOMPARE(fields.size(), 12);
        QVERIFY(!fields.contains(RecordField::Name) && !fields.contains(RecordField::Step));
        QCOMPARE(kTextFieldsInFillOrder.front().field, RecordField::PromotionDate);
        QCOMPARE(kTextFieldsInFillOrder.back().field, RecordField::Letter);
    }

    void findByExactName()
    {
        RecordTable table;
        const QStringList names { "Martin", "martin", "Martin ", "Éric", "Martin" };
        for (int i = 0; i < names.size(); ++i)
            table.slot(i + 1) = named(names[i]);
        // A count of 4 leaves slot 5 outside the search.
        table.count = 4;
        QCOMPARE(table.find(QStringLiteral("Martin")), std::optional(1));
        // Matching is exact, so case, a trailing space and accents all count, and "Eric" does not
        // find "Éric".
        QCOMPARE(table.find(QStringLiteral("martin")), std::optional(2));
        QCOMPARE(table.find(QStringLiteral("Martin ")), std::optional(3));
        QCOMPARE(table.find(QStringLiteral("Éric")), std::optional(4));
        QCOMPARE(table.find(QStringLiteral("Eric")), std::nullopt);
        QCOMPARE(table.find(QString()), std::nullopt);
        // With a count of zero no slot is searched, even though slot 1 still holds Martin.
        table.count = 0;
        QCOMPARE(table.find(QStringLiteral("Martin")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestIdentityRecord)
#include "tst_identityrecord.moc"
