/*
 * Compares util::CityHash::hash64 with fixed values for many slices of one generated buffer. The
 * buffer is built on first use and then shared by all rows; the table holds only offset, length
 * and expected hash, and the test slot cuts the slice out of the buffer. The generator and the
 * value table belong together: a change to a constant, a shift or the order of steps in the
 * generator changes the bytes, and the expected values no longer fit.
 */
#include "util/hash/CityHash.h"

#include <QTest>

#include <cstdint>
#include <vector>

// The 64-bit hash checked against the reference table published with the 1.0 releases: input i is
// the i bytes at offset i * i of a fixed pseudo-random buffer of 1 MiB, and one more input is the
// whole buffer. Lengths 0 to 94 cover every length class of the algorithm, including the chunk loop.
class TestCityHash : public QObject
{
    Q_OBJECT

private:
    // The static local is filled once by the lambda, and every later call returns the same vector,
    // so one row does not pay for the megabyte again.
    static const std::vector<char>& buffer()
    {
        static const std::vector<char> data = [] {
            std::vector<char> bytes(1 << 20);
            std::uint64_t a = 9;
            std::uint64_t b = 777;
            // Unsigned arithmetic wraps at 64 bits, and the sequence relies on it. a is renewed
            // with the old b, then b with the index, so the two lines must not change places. In
            // the first step the shifts give 0: a becomes 9 times the multiplier plus 777, and b
            // becomes 777 times the multiplier.
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                a = (a ^ (a >> 41)) * 0xc3a5c85c97cb3127ULL + b;
                b = (b ^ (b >> 41)) * 0xc3a5c85c97cb3127ULL + i;
                // Takes bits 37 to 44 of b. The step through uint8_t keeps exactly eight bits,
                // whether char is signed or not.
                bytes[i] = char(std::uint8_t(b >> 37));
            }
            return bytes;
        }();
        return data;
    }

private slots:
    void publishedValues_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::addColumn<quint64>("expected");

        // The position of a value is its length and, squared, its offset. Adding or removing one
        // in the middle would shift all later rows.
        static const quint64 values[] = {
            0x9ae16a3b2f90404fULL,
            0x75e9dee28ded761dULL,
            0x75de892fdc5ba914ULL,
            0x69cfe9fca1cc683aULL,
            0x675b04c582a34966ULL,
            0x46fa817397ea8b68ULL,
            0x406e959cdffadec7ULL,
            0x46663908b4169b95ULL,
            0xf214b86cffeab596ULL,
            0xeba670441d1a4f7dULL,
            0x172c17ff21dbf88dULL,
            0x5a0838df8a019b8cULL,
            0x8f42b1fbb2fc0302ULL,
            0x72085e82d70dcea9ULL,
            0x32b75fc2223b5032ULL,
            0xe1dd010487d2d647ULL,
            0x2994f9245194a7e2ULL,
            0x32e2ed6fa03e5b22ULL,
            0x37a72b6e89410c9fULL,
            0x10836563cb8ff3a1ULL,
            0x4dabcb5c1d382e5cULL,
            0x296afb509046d945ULL,
            0xf7c0257efde772eaULL,
            0x61e021c8da344ba1ULL,
            0xc0a86ed83908560bULL,
            0x35c9cf87e4accbf3ULL,
            0xe74c366b3091e275ULL,
            0xa3f2ca45089ad1a6ULL,
            0xe5181466d8e60e26ULL,
            0xfb528a8dd1e48ad7ULL,
            0xda6d2b7ea9d5f9b6ULL,
            0x061d95225bc2293eULL,
            0x81247c01ab6a9cc1ULL,
            0xc17f3ebd3257cb8bULL,
            0x9802438969c3043bULL,
            0x3dd8ed248a03d754ULL,
            0xc5bf48d7d3e9a5a3ULL,
            0xbc4a21d00cf52288ULL,
            0x172c8674913ff413ULL,
            0x17a361dbdaaa7294ULL,
            0x05cc268bac4bd55fULL,
            0xdb04969cc06547f1ULL,
            0x25bd8d3ca1b375b2ULL,
            0x166c11fbcbc89fd8ULL,
            0x3565bcc4ca4ce807ULL,
            0xb7897fd2f274307dULL,
            0xaba98113ab0e4a16ULL,
            0x17f7796e0d4b636cULL,
            0x33c0128e62122440ULL,
            0x988bc5d290b97aefULL,
            0x23c8c25c2ab72381ULL,
            0x450fe4acc4ad3749ULL,
            0x48e1eff032d90c50ULL,
            0xc048604ba8b6c753ULL,
            0x67ff1cbe469ebf84ULL,
            0xb45c7536bd7a5416ULL,
            0x215c2eaacdb48f6fULL,
            0x241baf16d80e0fe8ULL,
            0xd10a9743b5b1c4d1ULL,
            0x919ef9e209f2edd1ULL,
            0x0b5f9519b6c9280bULL,
            0x77a75e89679e6757ULL,
            0x9d709e1b086aabe2ULL,
            0x91c89971b3c20a8aULL,
            0x16468c55a1b3f2b4ULL,
            0x8015f298161f861eULL,
            0x71e244d7e2843a41ULL,
            0x5d3cb0d2c7ccf11fULL,
            0xd6cffe6c223aba65ULL,
            0x8a17c5054e85e2beULL,
            0x77d112a0b7084c6aULL,
            0x708f2a6e8bd57583ULL,
            0x50bc8f76b62c8de9ULL,
            0x8b15a656b553641aULL,
            0x6ba74ccf722a52beULL,
            0xfb317bb7533454d0ULL,
            0x8eec643f62c90feaULL,
            0x81ce6becdf10dff2ULL,
            0x549c669fb0049f69ULL,
            0x2b6a3433940bbf2dULL,
            0xd80b7a3c691401b7ULL,
            0xab3bf6b494f66ef3ULL,
            0x83f7b824a3911d44ULL,
            0x3fb8d482d0d9d03fULL,
            0xad346a1f100b3944ULL,
            0xdb210eb547a3dbc5ULL,
            0xe55fab4f920abdc0ULL,
            0x3b530fff7e848c5eULL,
            0xbde3379279d1cae1ULL,
            0x4008062bc7755b37ULL,
            0x76a66ce0ee8094d1ULL,
            0x2bc3dfb3b1756918ULL,
            0xd060dc1e8ca204eeULL,
            0xc8ec4fc839254a74ULL,
            0x7cdf98a07b1315b0ULL,
        };
        // Length 3 starts at offset 9, and length 94 at 8836, ending at 8930, far inside the
        // buffer. The slices do not overlap, because the next square is 2 * i + 1 further on and a
        // slice has only i bytes.
        for (int i = 0; i < int(std::size(values)); ++i)
            QTest::addRow("length %d", i) << i * i << i << values[i];
        QTest::newRow("whole buffer") << 0 << (1 << 20) << quint64(0x50cf2a1c284f5a5aULL);
    }

    void publishedValues()
    {
        QFETCH(int, offset);
        QFETCH(int, length);
        QFETCH(quint64, expected);
        // Length 0 still gets a valid pointer. The cast gives both sides the same type for
        // QCOMPARE, since std::uint64_t and quint64 can be different types of equal size.
        QCOMPARE(quint64(util::CityHash::hash64(buffer().data() + offset, std::size_t(length))), expected);
    }
};

// The hash is plain computation, so the test runs without an application object or event loop.
QTEST_APPLESS_MAIN(TestCityHash)
#include "tst_cityhash.moc"
