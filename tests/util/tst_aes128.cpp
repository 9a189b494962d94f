/*
 * Checks AES-128 in ECB and CBC mode against published vectors, then checks how the CBC calls
 * behave when a message is split or is not a whole number of blocks. Inputs and outputs are
 * QByteArrays handed over as raw pointers, so each output array is sized before the call. The CBC
 * calls take no context argument, so chaining state carries over from one call to the next.
 */
#include "util/Aes128.h"

#include <QByteArray>
#include <QTest>

namespace {

const std::uint8_t* bytes(const QByteArray& data)
{
    return reinterpret_cast<const std::uint8_t*>(data.constData());
}

// Chosen for any non-const array. data() detaches from shared storage first, so writing through
// the pointer leaves other copies of the array unchanged.
std::uint8_t* bytes(QByteArray& data)
{
    return reinterpret_cast<std::uint8_t*>(data.data());
}

// Key and IV of the CBC cases.
const QByteArray cbcKey = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray cbcIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

} // namespace

class TestAes128 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void ecbMatchesReferenceVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // FIPS-197, appendix C.1 and appendix B.
        QTest::newRow("C.1") << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")
                             << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                             << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("B") << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c")
                           << QByteArray::fromHex("3243f6a8885a308d313198a2e0370734")
                           << QByteArray::fromHex("3925841d02dc09fbdc118597196a0b32");
    }

    void ecbMatchesReferenceVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);

        QByteArray out(16, '\0');
        AES128_ECB_encrypt(bytes(plain), bytes(key), bytes(out));
        QCOMPARE(out.toHex(), cipher.toHex());

        QByteArray back(16, '\0');
        AES128_ECB_decrypt(bytes(cipher), bytes(key), bytes(back));
        QCOMPARE(back.toHex(), plain.toHex());

        // In place.
        QByteArray inPlace = plain;
        // Source and destination are the same buffer here. plain keeps its value because inPlace
        // detaches before the write.
        AES128_ECB_encrypt(bytes(inPlace), bytes(key), bytes(inPlace));
        QCOMPARE(inPlace.toHex(), cipher.toHex());
    }

    void cbcMatchesReferenceVector()
    {
        // NIST SP 800-38A, F.2.1, first two blocks.
        const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"
                                                     "ae2d8a571e03ac9c9eb76fac45af8e51");
        const QByteArray cipher = QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d"
                                                      "5086cb9b507219ee95db113a917678b2");
        QByteArray out(32, '\0');
        AES128_CBC_encrypt_buffer(bytes(out), bytes(plain), 32, bytes(cbcKey), bytes(cbcIv));
        QCOMPARE(out.toHex(), cipher.toHex());

        QByteArray back(32, '\0');
        AES128_CBC_decrypt_buffer(bytes(back), bytes(cipher), 32, bytes(cbcKey), bytes(cbcIv));
        QCOMPARE(back.toHex(), plain.toHex());
    }

    void cbcContinuesChainWithoutKeyAndIv()
    {
        // 32 equal bytes make two identical blocks, so only chaining can make their ciphertexts
        // differ.
        const QByteArray plain = QByteArray(32, 'q');
        QByteArray whole(32, '\0');
        AES128_CBC_encrypt_buffer(bytes(whole), bytes(plain), 32, bytes(cbcKey), bytes(cbcIv));
        // Identical plaintext blocks give different ciphertext blocks.
        QVERIFY(whole.left(16) != whole.mid(16));

        QByteArray halves(32, '\0');
        AES128_CBC_encrypt_buffer(bytes(halves), bytes(plain), 16, bytes(cbcKey), bytes(cbcIv));
        // Null key and IV continue from the previous call: bytes 16 to 31 are chained to the
        // ciphertext of bytes 0 to 15. Another CBC call in between could replace that state.
        AES128_CBC_encrypt_buffer(bytes(halves) + 16, bytes(plain) + 16, 16, nullptr, nullptr);
        QCOMPARE(halves.toHex(), whole.toHex());

        QByteArray back(32, '\0');
        AES128_CBC_decrypt_buffer(bytes(back), bytes(whole), 16, bytes(cbcKey), bytes(cbcIv));
        AES128_CBC_decrypt_buffer(bytes(back) + 16, bytes(whole) + 16, 16, nullptr, nullptr);
        QCOMPARE(back, plain);
    }

    void partialBlockIsNotWritten()
    {
        const QByteArray plain(20, 'p');
        QByteArray out(20, 'x');
        AES128_CBC_encrypt_buffer(bytes(out), bytes(plain), 20, bytes(cbcKey), bytes(cbcIv));
        // 20 bytes are one full block plus 4. The expected result is that nothing is written, not
        // even the first 16 bytes.
        QCOMPARE(out, QByteArray(20, 'x'));
    }
};

QTEST_GUILESS_MAIN(TestAes128)
#include "tst_aes128.moc"
