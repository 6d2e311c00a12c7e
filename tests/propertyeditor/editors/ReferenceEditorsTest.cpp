#include "GridFixture.h"
#include "LeavingWays.h"
#include "TestFiles.h"
#include "WidgetTest.h"

#include <KPropertyWidgetsPluginManager.h>
#include <orv/propertyeditor/editors/MirelResourceReferenceDelegate.h>
#include <orv/propertyeditor/editors/MirelResourceReferenceEditor.h>
#include <orv/propertyeditor/editors/ORVPropertyFactory.h>
#include <orv/resources/ResourceReferenceUtils.h>
#include <orv/widgets/DialogAnswerer.h>
#include <orv/widgets/DialogService.h>

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>

using namespace orv;
using namespace GridFixture;

namespace {

constexpr char kLayout[] = "KarvonLayout";

/// A column whose references count from a folder with one file and one folder in it.
struct ReferenceColumn : Column
{
    explicit ReferenceColumn(const char *mode = "existingFile", const QString &stored = text("layout.ini"))
        : Column(
              settingsCell("Karvon", {setting(kLayout, stored, 2, "Files"), setting("Samples", text("one"))}))
    {
        TestFiles::makeFile(path("layout.ini"), "[layout]");
        TestFiles::makeFile(path("100% #1?.ini"), "[other]");
        if (!QDir(folder.path()).mkdir(text("reports")))
            qFatal("Cannot make a folder");
        property(kLayout).setOption("fileMode", text(mode));
        view->setBaseUrlForRelativeUrls(QUrl::fromLocalFile(folder.path() + u'/'));
    }

    [[nodiscard]] QString path(const char *name) const { return folder.filePath(text(name)); }
    KPropertyCustomEditorView &tree() { return *view->editorView(); }
    [[nodiscard]] QString stored() const { return valueIn(item.content(), kLayout).toString(); }
    QString shown() { return LeavingWays::rowOf(tree(), kLayout).siblingAtColumn(1).data().toString(); }
    QString remark() { return tree().remark(property(kLayout)); }
    auto *open() { return qobject_cast<ResourceReferenceEditorBase *>(LeavingWays::open(tree(), kLayout)); }
    void press() { QTest::mouseClick(open()->findChild<QPushButton *>(), Qt::LeftButton); }

    QTemporaryDir folder;
};

} // namespace

class ReferenceEditorsTest : public WidgetTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noReferenceShowsNothing();
    void typedFilesAreTaken_data();
    void typedFilesAreTaken();
    void missingFilesGoBackWithAReason_data();
    void missingFilesGoBackWithAReason();
    void modesDecideWhatIsTaken_data();
    void modesDecideWhatIsTaken();
    void namesArePathsAndNoUrls();
    void withoutAFolderRelativeFilesGoBack();
    void textsThatAreNoReferenceGoBack();
    void aClearedLineIsAnEmptyReference();
    void escapeKeepsTheReference();
    void theButtonAsksByMode_data();
    void theButtonAsksByMode();
    void whoWantsToBeAskedConfirmsOverwriting_data();
    void whoWantsToBeAskedConfirmsOverwriting();
    void cancelKeepsTheReference();
    void fKeyOpensTheChooser();
    void aTypedTextIsTakenBeforeTheChooserOpens_data();
    void aTypedTextIsTakenBeforeTheChooserOpens();
    void aChosenPathThatIsNoReferenceIsTold();
    void whatIsNoReferenceShowsAsText_data();
    void whatIsNoReferenceShowsAsText();
    void theChooserBeginsAtTheReference_data();
    void theChooserBeginsAtTheReference();
    void pathsBelowTheFolderAreShort_data();
    void pathsBelowTheFolderAreShort();
    void aLookLeavesTheReference_data();
    void aLookLeavesTheReference();
    void aMenuDoesNotEndTheTyping();
    void theWheelChangesNothing();
    void theColumnMayGoWhileTheChooserIsOpen();
};

void ReferenceEditorsTest::initTestCase()
{
    ORVPropertyFactory::init();
}

void ReferenceEditorsTest::noReferenceShowsNothing()
{
    QCOMPARE(ResourceReferenceDelegateBase::displayText(QVariant(), {}), QString());
    QCOMPARE(ResourceReferenceDelegateBase::displayText(QVariant::fromValue(ResourceReferenceSPtr()), {}),
             QString());
}

void ReferenceEditorsTest::typedFilesAreTaken_data()
{
    LeavingWays::addRows();
}

void ReferenceEditorsTest::typedFilesAreTaken()
{
    QFETCH(LeavingWays::Way, way);
    ReferenceColumn c;
    TestFiles::makeFile(c.path("second.ini"), "x");
    int edits = 0;
    connect(c.item.edits(), &GridItemEdits::edited, this, [&] { ++edits; });
    QVERIFY(qobject_cast<MirelResourceReferenceEditor *>(c.open()));
    LeavingWays::type(text("second.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), way));
    QCOMPARE(c.stored(), text("second.ini"));
    QCOMPARE(c.remark(), QString());
    QCOMPARE(edits, 1);
}

void ReferenceEditorsTest::missingFilesGoBackWithAReason_data()
{
    LeavingWays::addRows();
}

void ReferenceEditorsTest::missingFilesGoBackWithAReason()
{
    QFETCH(LeavingWays::Way, way);
    ReferenceColumn c;
    int edits = 0;
    connect(c.item.edits(), &GridItemEdits::edited, this, [&] { ++edits; });
    QVERIFY(c.open());
    LeavingWays::type(text("missing.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), way));
    QCOMPARE(c.stored(), text("layout.ini"));
    QCOMPARE(c.shown(), text("layout.ini"));
    QCOMPARE(edits, 0);
    const QString reason =
        text("\"missing.ini\" was not taken: there is no such file here. Choose one with the \"…\" button.");
    QCOMPARE(c.remark(), reason);
    const QModelIndex row = LeavingWays::rowOf(c.tree(), kLayout);
    QVERIFY(row.data(Qt::ToolTipRole).toString().contains(reason.toHtmlEscaped()));
    QVERIFY(row.data(Qt::AccessibleDescriptionRole).toString().startsWith(reason));
    QVERIFY(c.open());
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Tab));
    QCOMPARE(c.remark(), QString());
}

void ReferenceEditorsTest::modesDecideWhatIsTaken_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isTaken");
    const auto row = [](const char *name, const char *mode, const char *typed, bool isTaken) {
        QTest::newRow(name) << QByteArray(mode) << text(typed) << isTaken;
    };
    row("a folder for a file", "existingFile", "reports", false);
    row("a folder for a folder", "dirsOnly", "reports", true);
    row("upper case", "DIRSONLY", "reports", true);
    row("a file for a folder", "dirsOnly", "layout.ini", false);
    row("a file that is to be written", "newFile", "coming.ini", true);
    row("an unknown mode", "whatever", "coming.ini", true);
    row("a server's file in a new file's place", "newFile", "talvane:/reports/a.ini", true);
    row("a server's file in a file's place", "existingFile", "talvane:/reports/a.ini", false);
}

void ReferenceEditorsTest::modesDecideWhatIsTaken()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, typed);
    QFETCH(bool, isTaken);
    ReferenceColumn c(mode.constData(), text("before"));
    QVERIFY(c.open());
    LeavingWays::type(typed);
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), isTaken ? typed : text("before"));
    QCOMPARE(c.remark().isEmpty(), isTaken);
}

void ReferenceEditorsTest::namesArePathsAndNoUrls()
{
    ReferenceColumn c;
    QVERIFY(c.open());
    LeavingWays::type(text("100% #1?.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), text("100% #1?.ini"));
    QVERIFY(c.open());
    LeavingWays::type(c.path("layout.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), c.path("layout.ini"));
}

void ReferenceEditorsTest::withoutAFolderRelativeFilesGoBack()
{
    ReferenceColumn c;
    c.view->setBaseUrlForRelativeUrls(QUrl());
    QVERIFY(c.open());
    LeavingWays::type(text("layout2.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), text("layout.ini"));
    QCOMPARE(c.remark(),
             text("\"layout2.ini\" was not taken: it counts from the folder of the workflow, which "
                  "has none yet. Type the whole path."));
}

void ReferenceEditorsTest::textsThatAreNoReferenceGoBack()
{
    ReferenceColumn c("newFile");
    QVERIFY(c.open());
    LeavingWays::type(text("ftp://user:secret@server/a.ini"));
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), text("layout.ini"));
    QVERIFY2(c.remark().contains(text("is not a reference to a file.")), qPrintable(c.remark()));
    QVERIFY2(!c.remark().contains(text("secret")), qPrintable(c.remark()));
}

void ReferenceEditorsTest::aClearedLineIsAnEmptyReference()
{
    ReferenceColumn c;
    QVERIFY(c.open());
    LeavingWays::type(QString());
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    const auto reference = ResourceReferenceUtils::fromVariant(c.property(kLayout).value());
    QVERIFY(reference && reference->isEmpty());
    QCOMPARE(valueIn(c.item.content(), kLayout), QJsonValue(QString()));
}

void ReferenceEditorsTest::escapeKeepsTheReference()
{
    ReferenceColumn c;
    for (const char *typed : {"100% #1?.ini", "missing.ini"}) {
        QVERIFY(c.open());
        LeavingWays::type(text(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!LeavingWays::editorOf(c.tree(), kLayout));
        QCOMPARE(c.stored(), text("layout.ini"));
        QCOMPARE(c.remark(), QString());
    }
}

void ReferenceEditorsTest::theButtonAsksByMode_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filters");
    const auto row = [](const char *mode, const char *title, DialogRequest::Kind kind, const char *filters) {
        QTest::newRow(mode) << QByteArray(mode) << text(title) << int(kind) << text(filters);
    };
    const char kFasta[] = "Sequence database (*.fasta *.fas *.fa *.faa *.seq)";
    row("existingFile", "Select Existing File", DialogRequest::Kind::OpenFile, kFasta);
    row("dirsOnly", "Select Existing Directory", DialogRequest::Kind::ChooseFolder, "");
    row("anything", "Select File", DialogRequest::Kind::SaveFile, kFasta);
}

void ReferenceEditorsTest::theButtonAsksByMode()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(QString, filters);
    ReferenceColumn c(mode.constData());
    c.property(kLayout).setOption("ext", text("FASTA"));
    const QString chosen = c.path("chosen.fasta");
    ScriptedAnswerer answers;
    answers.expectPath(title, chosen);
    c.press();
    QVERIFY(answers.isDone());
    QCOMPARE(int(answers.transcript().constFirst().kind), kind);
    QCOMPARE(answers.transcript().constFirst().text, filters);
    QCOMPARE(c.stored(), chosen);
    QCOMPARE(c.open()->lineEdit()->text(), text("chosen.fasta"));
}

void ReferenceEditorsTest::whoWantsToBeAskedConfirmsOverwriting_data()
{
    QTest::addColumn<QVariant>("confirm");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("isTaken");
    QTest::newRow("by default nobody is asked") << QVariant() << QString() << true;
    QTest::newRow("not asked") << QVariant(false) << QString() << true;
    QTest::newRow("asked and agreed") << QVariant(true) << text("Yes") << true;
    QTest::newRow("asked and declined") << QVariant(true) << text("No") << false;
}

void ReferenceEditorsTest::whoWantsToBeAskedConfirmsOverwriting()
{
    QFETCH(QVariant, confirm);
    QFETCH(QString, pressed);
    QFETCH(bool, isTaken);
    ReferenceColumn c("newFile");
    TestFiles::makeFile(c.path("old.fasta"), ">P1");
    c.property(kLayout).setOption("ext", text("FASTA"));
    c.property(kLayout).setOption("confirmOverwrites", confirm);
    ScriptedAnswerer answers;
    answers.expectPath(text("Select File"), c.path("old"));
    if (!pressed.isEmpty())
        answers.expectBox(text("Select File"), pressed);
    c.press();
    QVERIFY(answers.isDone());
    QCOMPARE(c.stored(), isTaken ? c.path("old.fasta") : text("layout.ini"));
}

void ReferenceEditorsTest::cancelKeepsTheReference()
{
    ReferenceColumn c;
    int edits = 0;
    connect(c.item.edits(), &GridItemEdits::edited, this, [&] { ++edits; });
    ScriptedAnswerer answers;
    answers.expectPath(text("Select Existing File"), QString());
    c.press();
    QVERIFY(answers.isDone());
    QCOMPARE(c.stored(), text("layout.ini"));
    QCOMPARE(edits, 0);
}

void ReferenceEditorsTest::fKeyOpensTheChooser()
{
    ReferenceColumn c;
    ScriptedAnswerer answers;
    answers.expectPath(text("Select Existing File"), c.path("100% #1?.ini"));
    QVERIFY(LeavingWays::openByKey(c.tree(), kLayout));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(answers.isDone());
    QCOMPARE(c.stored(), c.path("100% #1?.ini"));
}

void ReferenceEditorsTest::aTypedTextIsTakenBeforeTheChooserOpens_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    const QString odd = text("100% #1?.ini");
    const QString missing = text("missing.ini");
    const QString before = text("layout.ini");
    QTest::newRow("Cancel") << odd << odd << QString() << odd;
    QTest::newRow("a choice") << odd << odd << text("/data/a.ini") << text("/data/a.ini");
    QTest::newRow("refused, Cancel") << missing << before << QString() << before;
    QTest::newRow("refused, a choice") << missing << before << text("/data/a.ini") << text("/data/a.ini");
}

void ReferenceEditorsTest::aTypedTextIsTakenBeforeTheChooserOpens()
{
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    for (const bool byKey : {false, true}) {
        ReferenceColumn c;
        ResourceReferenceEditorBase *editor = c.open();
        QVERIFY(editor);
        LeavingWays::type(typed);
        ScriptedAnswerer answers;
        answers.expectPath(text("Select Existing File"), chosen);
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        else
            QTest::mouseClick(editor->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(answers.isDone());
        QCOMPARE(answers.transcript().constFirst().startPath, c.path(qPrintable(start)));
        QCOMPARE(c.stored(), stored);
        QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::ClickOnAnotherRow));
        QCOMPARE(c.stored(), stored);
    }
}

void ReferenceEditorsTest::aChosenPathThatIsNoReferenceIsTold()
{
    ReferenceColumn c;
    const QString chosen = text("/data/a") + QChar::Null + text(".ini");
    ScriptedAnswerer answers;
    answers.expectPath(text("Select Existing File"), chosen);
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, "Broken filename passed to function");
    c.press();
    QVERIFY(answers.isDone());
    QCOMPARE(c.stored(), text("layout.ini"));
    QVERIFY2(c.remark().startsWith(u'"' + chosen + text("\" was not taken: ")), qPrintable(c.remark()));
}

void ReferenceEditorsTest::whatIsNoReferenceShowsAsText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a text") << QVariant(text("a.ini")) << text("a.ini");
    QTest::newRow("bytes") << QVariant(QByteArray("a.ini")) << text("a.ini");
    QTest::newRow("a number") << QVariant(7) << text("7");
    QTest::newRow("several texts") << QVariant(QStringList{text("a"), text("b")}) << text(R"(["a","b"])");
    QTest::newRow("one text") << QVariant(QStringList{text("a")}) << text(R"(["a"])");
    QTest::newRow("several values") << QVariant(QVariantList{1, text("b")}) << text(R"([1,"b"])");
    QTest::newRow("a map") << QVariant(QVariantMap{{text("a"), 1}}) << text(R"({"a":1})");
    QTest::newRow("an object") << QVariant(QJsonObject{{text("a"), QJsonArray{1}}}) << text(R"({"a":[1]})");
    QTest::newRow("an array") << QVariant(QJsonArray{1, text("b")}) << text(R"([1,"b"])");
    QTest::newRow("nothing") << QVariant() << QString();
}

void ReferenceEditorsTest::whatIsNoReferenceShowsAsText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(ResourceReferenceDelegateBase::displayText(value, {}), shown);
    ReferenceColumn c;
    if (value.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(text("^Property \"KarvonLayout\" holds")));
    c.property(kLayout).setValue(value);
    QVERIFY(c.open());
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Tab));
    QCOMPARE(c.property(kLayout).value(), value);
}

void ReferenceEditorsTest::theChooserBeginsAtTheReference_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("start");
    QTest::newRow("relative") << text("sub/layout.ini") << text("BASE/sub/layout.ini");
    QTest::newRow("absolute") << text("/data/layout.ini") << text("/data/layout.ini");
    QTest::newRow("odd name") << text("100% #1?.ini") << text("BASE/100% #1?.ini");
    QTest::newRow("empty") << QString() << text("BASE/");
}

void ReferenceEditorsTest::theChooserBeginsAtTheReference()
{
    QFETCH(QString, stored);
    QFETCH(QString, start);
    ReferenceColumn c("existingFile", stored);
    ScriptedAnswerer answers;
    answers.expectPath(text("Select Existing File"), QString());
    c.press();
    QVERIFY(answers.isDone());
    QCOMPARE(answers.transcript().constFirst().startPath, start.replace(text("BASE"), c.folder.path()));
}

void ReferenceEditorsTest::pathsBelowTheFolderAreShort_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("relative") << text("sub/a.ini") << text("sub/a.ini");
    QTest::newRow("below") << text("BASE/sub/a #1.ini") << text("sub/a #1.ini");
    QTest::newRow("beside") << text("BASE-2/a.ini") << text("BASE-2/a.ini");
    QTest::newRow("elsewhere") << text("/data/a.ini") << text("/data/a.ini");
    QTest::newRow("the folder itself") << text("BASE/") << text("BASE/");
    QTest::newRow("on the server") << text("talvane:/data/a.ini") << text("talvane:/data/a.ini");
    QTest::newRow("of another system") << text("C:\\data\\a.ini") << text("C:\\data\\a.ini");
    QTest::newRow("empty") << QString() << QString();
}

void ReferenceEditorsTest::pathsBelowTheFolderAreShort()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ReferenceColumn c;
    stored.replace(text("BASE"), c.folder.path());
    const auto reference = ResourceReference::fromString(stored);
    QVERIFY(reference);
    c.property(kLayout).setValue(QVariant::fromValue(*reference));
    QCOMPARE(c.shown(), shown.replace(text("BASE"), c.folder.path()));
    QCOMPARE(c.open()->lineEdit()->text(), c.shown());
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Tab));
    QCOMPARE(c.stored(), stored);
}

void ReferenceEditorsTest::aLookLeavesTheReference_data()
{
    LeavingWays::addRows();
}

void ReferenceEditorsTest::aLookLeavesTheReference()
{
    QFETCH(LeavingWays::Way, way);
    const QString endless = text("missing/") + QString(40'000, u'x') + text(".ini");
    for (const QString &stored : {text("missing.ini"), text(" blank .ini "), QString(), endless}) {
        ReferenceColumn c("existingFile", stored);
        int edits = 0;
        connect(c.item.edits(), &GridItemEdits::edited, this, [&] { ++edits; });
        const QJsonObject before = c.item.content();
        QVERIFY(c.open());
        QVERIFY(LeavingWays::leave(c.tree(), way));
        QCOMPARE(bytes(c.item.content()), bytes(before));
        QCOMPARE(edits, 0);
    }
}

void ReferenceEditorsTest::aMenuDoesNotEndTheTyping()
{
    ReferenceColumn c;
    QVERIFY(c.open());
    LeavingWays::type(text("half"));
    QMenu menu;
    menu.addAction(text("Paste"));
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QCOMPARE(c.remark(), QString());
    const auto *editor =
        qobject_cast<ResourceReferenceEditorBase *>(LeavingWays::editorOf(c.tree(), kLayout));
    QVERIFY(editor);
    QCOMPARE(editor->lineEdit()->text(), text("half"));
}

void ReferenceEditorsTest::theWheelChangesNothing()
{
    ReferenceColumn c;
    QWidget *line = c.open()->lineEdit();
    QWheelEvent wheel(QPointF(2, 2), line->mapToGlobal(QPointF(2, 2)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(line, &wheel);
    QVERIFY(LeavingWays::leave(c.tree(), LeavingWays::Way::Enter));
    QCOMPARE(c.stored(), text("layout.ini"));
}

void ReferenceEditorsTest::theColumnMayGoWhileTheChooserIsOpen()
{
    /// Puts other settings into the column before it answers.
    struct Rude : DialogAnswerer
    {
        std::optional<DialogAnswer> answer(const DialogRequest &) override
        {
            act();
            return DialogAnswer{{}, text("/data/a.ini")};
        }
        std::function<void()> act;
    };
    ReferenceColumn c;
    c.open();
    Rude rude;
    rude.act = [&] { (void)c.item.setContent(settingsCell("Karvon", {setting("Samples", text("x"))})); };
    DialogAnswerer *before = DialogService::install(&rude);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    DialogService::install(before);
    QVERIFY(!c.set().contains(kLayout));
}

WIDGET_REGISTER_TEST(ReferenceEditorsTest)
#include "ReferenceEditorsTest.moc"
