#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace nevko::platform;

// Only web and local-file addresses reach the opener; anything else (a command, a bare
// path, another scheme) is refused before a program is started.
TEST(PlatformDesktop, OpenUrlPassesOnlyWebAndFileAddresses)
{
    QStringList seen;
    setOpenUrlRecorder([&](const QString& address) {
        seen << address;
        return true;
    });
    struct Case {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://example.org/welcome.html", true},
        {"http://example.org/", true},
        {"file:///opt/nevko/help/nevkohelp3_de_DE.pdf", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"/etc/passwd", false},
        {"smb://host/share", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openUrl(QString::fromUtf8(c.address)), c.opened) << c.address;
    setOpenUrlRecorder({});
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.front(), QStringLiteral("https://example.org/welcome.html"));
}

TEST(PlatformDesktop, OperatingSystemTextEndsWithClientMark)
{
    const QString text = operatingSystemText();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (x64 Client)")));
    EXPECT_GT(text.size(), QStringLiteral(" (x64 Client)").size());
}
