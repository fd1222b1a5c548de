// The RAW window's profile row in a temporary home folder: the automatic camera profile,
// list order, user file names, rename and delete around unsaved edits, refused names.
#include <QtTest>

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmoduleprofiles.h"
#include "model/rawadjustdesc.h"
#include "test_registry.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

// Answers the row's dialogs: questions with `yes`, inputs with the next queued name.
class Host : public IRawModuleProfileHost
{
public:
    // Returned by every Question; set to false to decline a removal.
    bool yes = true;
    // Queue consumed front first; when it is empty, InputText reports a cancel and leaves the text
    // alone.
    QStringList names;
    // Dialog counters; the limit test compares informations against a snapshot so that earlier
    // calls do not count.
    int questions = 0, inputs = 0, informations = 0;
    bool Question(QWidget*, const QString&, const QString&) override
    {
        ++questions;
        return yes;
    }
    bool InputText(QWidget*, const QString&, const QString&, const QString&, QString* text) override
    {
        ++inputs;
        if (names.isEmpty())
            return false;
        *text = names.takeFirst();
        return true;
    }
    void Information(QWidget*, const QString&, const QString&) override { ++informations; }
};

// Lists the combo's texts in order and writes "--" for items without valid data. In the second
// test it marks the gap between user and camera profiles.
QStringList Entries(const GUI::CComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << (list->itemData(i).isValid() ? list->itemText(i) : QStringLiteral("--"));
    return out;
}

}  // namespace

// QtTest runs these slots in declaration order, and each slot relies on the files and list state
// left by the ones before it. For example, UserProfile0 and UserProfile1 from the second slot are
// renamed and removed later.
class RawModuleProfilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home;
    // Saved so cleanupTestCase can restore the process environment.
    QByteArray m_OldHome;
    CRawModule* m_pWindow = nullptr;
    CRawModuleProfileControls* m_pRow = nullptr;
    Host m_Host;
    // The window's defaults with denoise quality 2/9; handed to the row as its default record and
    // written into every stored profile.
    SRawModuleData m_Defaults;

    // Files only, matching *.prf, sorted by name.
    QStringList UserFiles() const
    {
        return QDir(CRawModuleProfile::sUserDirName()).entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Name);
    }

private slots:
    // HOME is redirected before the window and row are built, so whatever they read from it during
    // construction already sees the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());
        m_pWindow = new CRawModule();
        m_Defaults = m_pWindow->ValueContainer()->DefaultData();
        m_Defaults.SetValue(SRawModuleData::eDENOISE_QUALITY, 2.0f / 9.0f);
        m_pWindow->ValueContainer()->SetAllAvailable();
        m_pWindow->ValueContainer()->Activate(0);
        m_pRow = new CRawModuleProfileControls(m_pWindow);
        m_pRow->SetHost(&m_Host);
        m_pRow->SetDefaultRecord(m_Defaults);
        // Makes the window take the row's current profile data whenever the row reports a profile
        // was set.
        connect(m_pRow, &CRawModuleProfileControls::SigProfileDataSet, m_pWindow,
                [this] { m_pWindow->Data() = m_pRow->GetCurrentProfileData(); });
    }

    void cleanupTestCase()
    {
        delete m_pWindow;
        qputenv("HOME", m_OldHome);
    }

    // The first Init in an empty home writes Unknown.prf and lists it alone with nothing selected.
    // Choosing the automatic profile emits one set signal carrying true and replaces the sepia
    // edit with the defaults.
    void firstOpeningCreatesAndSelectsTheCameraProfile()
    {
        m_pRow->Init();
        QVERIFY(QFile::exists(CRawModuleProfile::sDirName() + QStringLiteral("/Unknown.prf")));
        QCOMPARE(Entries(m_pRow->ProfileList()), QStringList({"Unknown"}));
        QCOMPARE(m_pRow->CountLabel()->text(), QStringLiteral("Profile (1):"));
        QCOMPARE(m_pRow->ProfileList()->currentIndex(), -1);
        QSignalSpy set(m_pRow, &CRawModuleProfileControls::SigProfileDataSet);
        m_pWindow->Data().SetValue(SRawModuleData::eFX_SEPIA, 0.9f);
        m_pRow->OnSetAutoProfile();
        QCOMPARE(set.count(), 1);
        QCOMPARE(set[0][0].toBool(), true);
        QVERIFY(m_pWindow->Data().AreSettingsEqual(m_Defaults));
        m_pRow->UpdateControls();
        QVERIFY(!m_pRow->AutoProfileButton()->isEnabled());
        QVERIFY(!m_pRow->SaveButton()->isEnabled());
        // All three buttons are off while the data equals the automatic profile; the sepia edit
        // below turns save and reset back on.
        QVERIFY(m_pRow->ResetToDefaultsButton()->isEnabled() == false);
        m_pWindow->Data().SetValue(SRawModuleData::eFX_SEPIA, 0.9f);
        m_pRow->UpdateControls();
        QVERIFY(m_pRow->SaveButton()->isEnabled());
        QVERIFY(m_pRow->ResetToDefaultsButton()->isEnabled());
        QCOMPARE(m_pRow->ContextActionsEnabled(0), QVector<bool>({false, true, false}));
    }

    // Two camera profiles are written directly, and two user profiles are added as "beta" then
    // "Alpha", taking UserProfile0 and UserProfile1. The list then shows Alpha (0), beta (1), the
    // gap (2), alpha cam (3), Unknown (4), Zeta Cam (5). Users come first and cameras second, each
    // sorted without regard to case, and the count of 5 leaves the gap out.
    void usersFirstThenCamerasEachSortedAndTheNextFreeUserFile()
    {
        for (const QString& camera : {QStringLiteral("Zeta Cam"), QStringLiteral("alpha cam")}) {
            CRawModuleProfile p;
            p.SetFilename(camera);
            p.m_Data = m_Defaults;
            p.m_Data.strName = camera;
            // The hash is taken from the bare file name plus ".prf".
            p.m_Data.strHash = CRawModuleProfile::sHashFilename(camera + QStringLiteral(".prf"));
            p.m_Data.iType = 0;
            QVERIFY(p.Store());
        }
        m_pRow->Init();
        QCOMPARE(m_pRow->NextUserFilename(), QStringLiteral("UserProfile0.prf"));
        m_Host.names = QStringList({"beta", "Alpha"});
        m_pRow->OnAddUserProfile();
        QCOMPARE(m_pRow->NextUserFilename(), QStringLiteral("UserProfile1.prf"));
        m_pRow->OnAddUserProfile();
        QCOMPARE(UserFiles(), QStringList({"UserProfile0.prf", "UserProfile1.prf"}));
        m_pRow->Init();
        QCOMPARE(Entries(m_pRow->ProfileList()),
                 QStringList({"Alpha", "beta", "--", "alpha cam", "Unknown", "Zeta Cam"}));
        QCOMPARE(m_pRow->CountLabel()->text(), QStringLiteral("Profile (5):"));
        QCOMPARE(m_pRow->AutoProfileIdx(), 4);

        // A blank name writes nothing.
        m_Host.names = QStringList({"   "});
        m_pRow->OnAddUserProfile();
        QCOMPARE(UserFiles().size(), 2);
    }

    // Renaming "Alpha" to "Gamma" keeps its file UserProfile1, emits no set signal, keeps the
    // unsaved grain edit and leaves Unknown selected. The list re-sorts to beta, Gamma, and the
    // new name survives a fresh Init.
    void renameKeepsTheFileAndTheUnsavedEdits()
    {
        m_pRow->Init();
        m_pRow->OnSetAutoProfile();  // "Unknown"
        m_pWindow->Data().SetValue(SRawModuleData::eFX_GRAIN, 0.8f);
        const SRawModuleData edited = m_pWindow->Data();
        QSignalSpy set(m_pRow, &CRawModuleProfileControls::SigProfileDataSet);
        m_Host.names = QStringList({"Gamma"});
        m_pRow->RenameProfile(0);  // "Alpha" (UserProfile1)
        QCOMPARE(set.count(), 0);
        QVERIFY(m_pWindow->Data().AreSettingsEqual(edited));
        QCOMPARE(m_pRow->ProfileList()->currentText(), QStringLiteral("Unknown"));
        QCOMPARE(Entries(m_pRow->ProfileList()).mid(0, 2), QStringList({"beta", "Gamma"}));
        QCOMPARE(UserFiles(), QStringList({"UserProfile0.prf", "UserProfile1.prf"}));
        m_pRow->Init();
        QVERIFY(Entries(m_pRow->ProfileList()).contains(QStringLiteral("Gamma")));
    }

    // Removing a profile whose file is already gone fails, and the entry and selection stay.
    // Removing beta frees UserProfile0 for reuse. A declined question leaves the remaining user
    // file in place.
    void failedDeleteKeepsTheEntryAndDeletedNamesAreReused()
    {
        m_pRow->Init();
        m_pRow->OnSetAutoProfile();
        QVERIFY(QFile::remove(CRawModuleProfile::sDirName() + QStringLiteral("/Zeta Cam.prf")));
        const int zeta = Entries(m_pRow->ProfileList()).indexOf(QStringLiteral("Zeta Cam"));
        // The index is looked up by name because positions depend on sorting.
        m_pRow->RemoveProfile(zeta);  // the file is gone already: removal fails
        QVERIFY(Entries(m_pRow->ProfileList()).contains(QStringLiteral("Zeta Cam")));
        QCOMPARE(m_pRow->ProfileList()->currentText(), QStringLiteral("Unknown"));

        m_pRow->RemoveProfile(Entries(m_pRow->ProfileList()).indexOf(QStringLiteral("beta")));  // UserProfile0
        QVERIFY(!Entries(m_pRow->ProfileList()).contains(QStringLiteral("beta")));
        QCOMPARE(m_pRow->NextUserFilename(), QStringLiteral("UserProfile0.prf"));
        m_Host.yes = false;
        m_pRow->RemoveProfile(0);
        QCOMPARE(UserFiles().size(), 1);
        // Restored for any later removal.
        m_Host.yes = true;
    }

    // 250 user files are written (UserProfile1 included), so no free user file name is left.
    // Adding then shows one information dialog and never asks for a name.
    void noUserProfileAfterTwoHundredFifty()
    {
        for (int n = 0; n < 250; ++n) {
            CRawModuleProfile p;
            p.SetFilename(CRawModuleProfile::sCreateUserFullFilename(n));
            p.m_Data = m_Defaults;
            p.m_Data.strName = QStringLiteral("P%1").arg(n);
            // Here the hash comes from the full file name, unlike the camera profiles above.
            p.m_Data.strHash = CRawModuleProfile::sHashFilename(p.GetFullFilename());
            p.m_Data.iType = 1;
            QVERIFY(p.Store());
        }
        m_pRow->Init();
        QVERIFY(m_pRow->NextUserFilename().isEmpty());
        const int informations = m_Host.informations;
        m_Host.names = QStringList({"one more"});
        m_pRow->OnAddUserProfile();
        QCOMPARE(m_Host.informations, informations + 1);
        QCOMPARE(UserFiles().size(), 250);
        QCOMPARE(m_Host.names.size(), 1);  // not even asked for a name
    }
};

NEVKO_REGISTER_QTEST(RawModuleProfilesTest)
#include "rawmoduleprofiles_test.moc"
