// File names as bytes: every name, valid UTF-8 or not, comes back byte for byte.
#include "platform/filenames.h"

#include <gtest/gtest.h>

using nevko::platform::decodeFileName;
using nevko::platform::encodeFileName;

TEST(FileNames, EveryNameRoundTripsByteForByte)
{
    const QByteArray names[] = {
        QByteArray("/tmp/plain.jpg"),
        QByteArray("/tmp/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb7.jpg"),  // UTF-8 with a pair
        QByteArray("/tmp/caf\xe9.jpg"),                                      // Latin-1
        QByteArray("/tmp/\xc3(\xa0\xa1\xff\xfe.jpg"),                        // broken sequences
        QByteArray("/tmp/\xed\xa0\x80 \xc0\xaf.jpg"),                        // surrogate, overlong
        QByteArray("/tmp/cut\xe2\x82"),                                      // cut at the end
    };
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(encodeFileName(decodeFileName(bytes)), bytes);
    }
}

TEST(FileNames, ValidUtf8ReadsAsItsTextAndOtherBytesAsEscapes)
{
    EXPECT_EQ(decodeFileName(QByteArray("caf\xc3\xa9")), QString::fromUtf8("caf\xc3\xa9"));
    const QString latin = decodeFileName(QByteArray("caf\xe9"));
    ASSERT_EQ(latin.size(), 4);
    EXPECT_EQ(latin[3].unicode(), 0xDCE9);
    // Text from elsewhere is written as UTF-8.
    EXPECT_EQ(encodeFileName(QString::fromUtf8("\xc3\xa9t\xc3\xa9")), QByteArray("\xc3\xa9t\xc3\xa9"));
}
