// The global style sheet resource: every placeholder it uses is replaced for every style,
// Qt parses the result, and every image it names is compiled in.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include "gui/kit/hdrdialogs.h"
#include "runtime/stylesheetcodes.h"
#include "test_registry.h"

namespace {

// Returns an empty string when the resource cannot be opened, which callers catch through isEmpty
// or failing contains checks.
QString ReadStyleSheet()
{
    // Makes sure the dialog resources are registered before the ":/styles" path is opened; every
    // test calls this, so it runs many times per process.
    GUI::InitDialogResources();
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The main window reads it through an 8-bit conversion.
    return QString::fromLatin1(file.readAll());
}

// Only warnings and critical messages are kept while the handler is installed; debug and info
// messages are dropped.
QStringList s_Warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_Warnings.append(message);
}

}  // namespace

class KitStyleTest : public QObject
{
    Q_OBJECT

private:
    // The style active before the first test, restored after each test so that one test's
    // SetInterfaceStyle never leaks into the next.
    SInterfaceStyle m_Saved;

private slots:
    void initTestCase() { m_Saved = GetInterfaceStyle(); }
    void cleanup() { SetInterfaceStyle(m_Saved); }

    void resourceIsPlainAscii()
    {
        GUI::InitDialogResources();
        QFile file(QStringLiteral(":/styles/style_flat.css"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // More than 1000 bytes rules out an empty or truncated resource before the per-byte check.
        QVERIFY(bytes.size() > 1000);
        // Every byte must be below 128, so the Latin-1 read in ReadStyleSheet maps each byte to
        // the same character as any other 8-bit reading would.
        for (char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 128, "non-ASCII byte in style_flat.css");
    }

    // The rows vary the style code, the round design and the font step, so every style branch in
    // the replacement gets exercised.
    void noPlaceholderLeft_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("fontStep");
        QTest::newRow("default dark") << 2 << false << 0;
        QTest::newRow("light") << 3 << false << 1;
        QTest::newRow("fallback colour") << 6 << false << 2;
        QTest::newRow("free colour round") << 99 << true << 1;
    }
    void noPlaceholderLeft()
    {
        QFETCH(int, code);
        QFETCH(bool, round);
        QFETCH(int, fontStep);
        SInterfaceStyle style;
        style.styleCode = code;
        style.freeColor = 0x4a6b8c;
        style.roundDesign = round;
        style.fontSizeStep = fontStep;
        SetInterfaceStyle(style);

        const QString text = ReadStyleSheet();
        QVERIFY(!text.isEmpty());
        // The raw sheet must still contain a placeholder, so the test cannot pass merely because
        // nothing was there to replace.
        QVERIFY(text.contains(QStringLiteral("#STYLE_MAINCOLOR-1")));
        // 0x7fffffff selects every group of codes, so every placeholder is eligible for
        // replacement.
        const QString replaced = ReplaceStyleSheetCodes(text, 0x7fffffff);
        const int left = replaced.indexOf(QStringLiteral("STYLE_"));
        // On failure this prints about 100 characters starting 40 before the leftover; qMax keeps
        // the start at 0 when the hit is near the beginning.
        QVERIFY2(left < 0, qPrintable(replaced.mid(qMax(0, left - 40), 100)));
        // Every colour became "#" and six hexadecimal digits (object-name selectors such as
        // "QFrame#GlobalFrame" follow a letter and are not colours).
        const QRegularExpression badColour(QStringLiteral("(?<=[\\s:])#(?![0-9a-f]{6}\\b)"));
        // The lookbehind picks only a '#' after whitespace or ':', and the lookahead flags it
        // unless exactly six lowercase hex digits follow and end a word: ": #1a2b3c;" passes,
        // while ": #fff" and ": #1A2B3C" fail.
        const QRegularExpressionMatch bad = badColour.match(replaced);
        QVERIFY2(!bad.hasMatch(), qPrintable(replaced.mid(qMax(0, int(bad.capturedStart()) - 40), 100)));
    }

    // The rules named for the product's widgets are all there.
    void selectorsPresent()
    {
        const QString text = ReadStyleSheet();
        const char* const selectors[] = {
            "QWidget {", "QScrollArea {", "QLabel {", "QMainWindow {", "QGroupBox {", "QProgressBar {",
            "QProgressBar::chunk", "QCheckBox {", "QListView {", "QToolTip {", "QDockWidget {",
            "QDockWidget::title", "QToolBar {", "QToolButton, QToolBar QPushButton {", "QPushButton {",
            "QPushButton:disabled", "QPushButton:hover:checked", "QMenu {", "QMenuBar {",
            "QSlider::groove:horizontal", "QSlider::handle:horizontal", "QTabBar::tab {",
            "QSpinBox, QDoubleSpinBox {", "QComboBox {", "QScrollBar:vertical", "QScrollBar:horizontal",
            "QTextBrowser, QTextEdit {", "QLineEdit {", "QFrame#GlobalFrame", "QWidget#options_window",
            "QWidget#preset_combine_window", "QTabWidget#options_programm_tab::pane",
            "QTabWidget#combine_presets_tab::pane", "rgba(STYLE_TEXTRGBCOLOR,102)"};
        // Each selector must appear verbatim, spaces and braces included, so a reformatted rule
        // fails as well as a missing one.
        for (const char* selector : selectors)
            QVERIFY2(text.contains(QLatin1String(selector)), selector);
    }

    void imagesAreCompiledIn()
    {
        const QString text = ReadStyleSheet();
        // Captures only resource paths, those starting with ':', inside url(...).
        const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        // A set, so a picture named by several rules counts once toward the 12.
        QSet<QString> names;
        for (const QRegularExpressionMatch& m : url.globalMatch(text))
            names.insert(m.captured(1));
        QCOMPARE(names.size(), 12);  // 8 check-box and 4 combo-box pictures
        for (const QString& name : names)
        {
            // Loading from the ':' path gives a null image if the picture is not compiled into the
            // resources or cannot be decoded.
            QImage image(name);
            QVERIFY2(!image.isNull(), qPrintable(name));
        }
    }

    // Qt accepts the replaced sheet on a window with the styled widgets.
    void sheetParses()
    {
        const QString replaced = ReplaceStyleSheetCodes(ReadStyleSheet(), 0x7fffffff);
        QMainWindow window;
        QWidget* central = new QWidget();
        QVBoxLayout* layout = new QVBoxLayout(central);
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        layout->addWidget(new QCheckBox(QStringLiteral("Option")));
        layout->addWidget(new QComboBox());
        layout->addWidget(new QDoubleSpinBox());
        window.setCentralWidget(central);

        s_Warnings.clear();
        // Installed only around setStyleSheet, show and processEvents, and the previous handler is
        // put back before the checks, so a failing QVERIFY2 never leaves this one installed.
        const QtMessageHandler previous = qInstallMessageHandler(&CollectWarnings);
        window.setStyleSheet(replaced);
        window.show();
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        // Only messages mentioning "parse" fail the test; other warnings raised while showing the
        // window are ignored.
        for (const QString& warning : s_Warnings)
            QVERIFY2(!warning.contains(QStringLiteral("parse"), Qt::CaseInsensitive), qPrintable(warning));
    }
};

NEVKO_REGISTER_QTEST(KitStyleTest)
#include "kitstyle_test.moc"
