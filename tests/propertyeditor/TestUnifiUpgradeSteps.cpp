#include "LogCapture.h"
#include "OrvTest.h"
#include "SampleDocuments.h"
#include "ServerFixture.h"

#include <orv/propertyeditor/workflow/WflwMetaData.h>
#include <orv/propertyeditor/workflow/WflwUpgradeHelper.h>
#include <orv/propertyeditor/workflow/WflwUpgrader.h>
#include <orv/propertyeditor/workflow/WorkflowUpgrade.h>
#include <orv/remote/RemoteHandlers.h>
#include <orv/remote/SilentServers.h>
#include <orv/resources/ResourceManager.h>
#include <orv/resources/ResourceReferenceUtils.h>

#include <QVersionNumber>

using namespace orv;
using namespace Qt::StringLiterals;
using namespace SampleDocuments;

namespace {

const QByteArray kItem = "/lab/api/1/items";
const QByteArray kFolder = "/lab/api/1/items/folder";
const QString kReference = u"unifi:/lab/{0b61}/Runs/inj 1"_s;

using Step = Error (WflwUpgradeHelper::*)(PropertyEditorContent *);

QJsonObject oldMetadata(const QString &server = u"https://lab.example:50034/unifi/v1"_s)
{
    return {{u"type"_s, 1},
            {u"remote_name"_s, u"inj 1"_s},
            {u"remote_path"_s, u"Company/Runs"_s},
            {u"server"_s, server},
            {u"uuid"_s, u"0b61"_s}};
}

QJsonObject knownOf(const QString &text, const QJsonObject &known)
{
    return {{u"FileMetadata"_s, QJsonObject{{text, known}}}};
}

QJsonObject item(const QString &name, const QString &path)
{
    return {
        {u"server"_s, u"lab"_s},
        {u"item"_s, QJsonObject{{u"id"_s, u"0b61"_s}, {u"name"_s, name}, {u"path"_s, path}, {u"size"_s, 7}}}};
}

Error run(Step step, PropertyEditorContent *content)
{
    WflwUpgradeHelper helper;
    return (helper.*step)(content);
}

Error runUnifiReferences(PropertyEditorContent *content,
                         const QVersionNumber &version = QVersionNumber(5, 10, 0))
{
    WflwUpgradeHelper helper;
    const PropertyEditorContent initial(*content);
    return helper.upgradeV_5_16_1(content, &initial, version);
}

QString pathOf(const PropertyEditorContent &content)
{
    return ResourceReferenceUtils::toString(firstSample(content).msFile);
}

bool isUntouched(const PropertyEditorContent &content)
{
    return content.metadata().isEmpty(); // a step that writes stamps
}

} // namespace

class TestUnifiUpgradeSteps : public OrvTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void referencesAreRebuiltFromOldMetadata();
    void whatWasKnownByTheOldTextMoves();
    void onlySamplesOfTypeOneAreRebuilt_data();
    void onlySamplesOfTypeOneAreRebuilt();
    void theCellIsAlsoFoundByItsOwnName();
    void withoutOldMetadataOnlyTheVersionChanges();
    void samplesElsewhereGiveAWarning();
    void emptySamplesAreWrittenBack();
    void olderDocumentsAreLeftAlone();
    void aServerThatIsNoUrlEndsTheStep();
    void theChainReadsTheDocumentAsItWasOnEntry();
    void metadataAreRefreshed();
    void refreshingNeedsUnifi();
    void refreshingTellsWhyItFailed();
    void documentsWithoutItemsAskNobody_data();
    void documentsWithoutItemsAskNobody();
    void namesWithAPathAreTakenApart();
    void namesWithoutAPathStay();
    void namesWithAPathNeedMetadata_data();
    void namesWithAPathNeedMetadata();
    void referencesGetTheirFolder();
    void aFolderThatIsKnownLeavesTheReference();
    void foldersNeedUnifi();
    void foldersNeedMetadata_data();
    void foldersNeedMetadata();
    void aServerThatFailsEndsTheStep();
    void aFailureInTheMiddleLeavesTheDocument();
    void anOldUnifiDocumentArrives();
    void itemsNamedLikeMsFilesArriveWithoutTheirPasswords();
    void aSilentServerIsWaitedForOnceInARun();
};

void TestUnifiUpgradeSteps::initTestCase()
{
    RemoteHandlers::install();
}

void TestUnifiUpgradeSteps::cleanupTestCase()
{
    for (int scheme = 1; scheme <= 5; ++scheme)
        ResourceManager::setHandlerFactory(ResourceReference::Scheme(scheme), {});
}

void TestUnifiUpgradeSteps::referencesAreRebuiltFromOldMetadata()
{
    PropertyEditorContent content =
        ofSamples({sample(3, u"lot 1"_s, u"Company/Runs/inj 1"_s, {{u"Metadata"_s, oldMetadata()}})});
    ORV_VERIFY_OK(runUnifiReferences(&content));
    QCOMPARE(pathOf(content), u"unifi:/lab.example/{0b61}/Company/Runs/inj 1"_s);
    QCOMPARE(firstSample(content).metadata, oldMetadata());
}

void TestUnifiUpgradeSteps::whatWasKnownByTheOldTextMoves()
{
    const QJsonObject known{{u"method"_s, 3}};
    QJsonObject more = knownOf(u"unifi:/lab.example:50034/Company/Runs/inj 1"_s, known);
    more.insert(u"Metadata"_s, oldMetadata());
    PropertyEditorContent content = ofSamples({sample(3, u"lot 1"_s, u"x"_s, more)});
    ORV_VERIFY_OK(runUnifiReferences(&content));
    const QHash<QString, QJsonObject> expected{{u"unifi:/lab.example/{0b61}/Company/Runs/inj 1"_s, known}};
    QCOMPARE(firstSample(content).fileMetadata, expected);
}

void TestUnifiUpgradeSteps::onlySamplesOfTypeOneAreRebuilt_data()
{
    QTest::addColumn<QJsonObject>("metadata");

    QJsonObject other = oldMetadata();
    other.insert(u"type"_s, 2);
    QJsonObject none = oldMetadata();
    none.remove(u"type"_s);
    QTest::newRow("type 2") << other;
    QTest::newRow("no type") << none;
    QTest::newRow("empty") << QJsonObject();
}

void TestUnifiUpgradeSteps::onlySamplesOfTypeOneAreRebuilt()
{
    QFETCH(QJsonObject, metadata);
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, u"a.raw"_s, {{u"Metadata"_s, metadata}}),
                   sample(2, u"lot 2"_s, u"b"_s, {{u"Metadata"_s, oldMetadata()}})});
    ORV_VERIFY_OK(runUnifiReferences(&content));
    const QList<SamplesInput::Entry> samples = samplesOf(content).samples.entries();
    QCOMPARE(samples[0].msFile->text(), u"a.raw"_s);
    QVERIFY(samples[1].isMsFileExternal());
}

void TestUnifiUpgradeSteps::theCellIsAlsoFoundByItsOwnName()
{
    const PropertyEditorContent made =
        ofSamples({sample(3, u"lot 1"_s, u"x"_s, {{u"Metadata"_s, oldMetadata()}})});
    QJsonObject document = Documents::parse(made.toJson());
    QJsonArray tabs = document.value(u"tabs"_s).toArray();
    QJsonObject tab = tabs[0].toObject();
    QJsonObject cell = tab.value(u"cells"_s).toArray().at(0).toObject();
    cell.insert(u"name"_s, u"Sample Input"_s);
    tab.insert(u"cells"_s, QJsonArray{Documents::cell(u"Intact"_s), cell});
    tab.insert(u"columns"_s, QJsonArray{u"Intact"_s, u"Files"_s});
    tabs[0] = tab;
    document.insert(u"tabs"_s, tabs);
    PropertyEditorContent content(document);
    ORV_VERIFY_OK(runUnifiReferences(&content));
    QVERIFY(content.toJson().contains("unifi:/lab.example/{0b61}/Company/Runs/inj 1"));
}

void TestUnifiUpgradeSteps::withoutOldMetadataOnlyTheVersionChanges()
{
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, u"a.raw"_s), sample(2, u"lot 2"_s, kReference)});
    const QJsonObject before = tableOf(content);
    ORV_VERIFY_OK(runUnifiReferences(&content));
    QCOMPARE(tableOf(content), before);
    QCOMPARE(WflwMetaData::versionNumberFromMetaDataObject(content.metadata()),
             WflwMetaData::currentWorkflowVersion());
}

void TestUnifiUpgradeSteps::samplesElsewhereGiveAWarning()
{
    const QByteArray made =
        ofSamples({sample(3, u"lot 1"_s, u"x.raw"_s, {{u"Metadata"_s, oldMetadata()}})}).toJson();
    const QList<QByteArray> elsewhere = {
        QByteArray(made).replace("\"name\": \"Samples\"", "\"name\": \"Input\""),
        QByteArray(made).replace("Sample Input", "Files")};
    for (const QByteArray &json : elsewhere) {
        const LogCapture log;
        QVERIFY(json != made);
        PropertyEditorContent content(json);
        ORV_VERIFY_OK(runUnifiReferences(&content));
        QCOMPARE(pathOf(content), u"x.raw"_s);
        QCOMPARE(log.warnings(), QStringList(u"Unable to get samples from the workflow."_s));
    }
}

void TestUnifiUpgradeSteps::emptySamplesAreWrittenBack()
{
    PropertyEditorContent content = ofSamples({});
    ORV_VERIFY_OK(runUnifiReferences(&content));
    QVERIFY(!isUntouched(content));
}

void TestUnifiUpgradeSteps::olderDocumentsAreLeftAlone()
{
    PropertyEditorContent content =
        ofSamples({sample(3, u"lot 1"_s, u"x"_s, {{u"Metadata"_s, oldMetadata()}})});
    ORV_VERIFY_OK(runUnifiReferences(&content, QVersionNumber(5, 5, 9)));
    QVERIFY(isUntouched(content));
    ORV_VERIFY_OK(runUnifiReferences(&content, QVersionNumber(5, 6, 0)));
    QVERIFY(firstSample(content).isMsFileExternal());
}

void TestUnifiUpgradeSteps::aServerThatIsNoUrlEndsTheStep()
{
    const LogCapture log;
    PropertyEditorContent content =
        ofSamples({sample(3, u"lot 1"_s, u"x"_s, {{u"Metadata"_s, oldMetadata(u"lab.example"_s)}})});
    const Error error = runUnifiReferences(&content);
    QVERIFY(error.errorMessage().contains(u"server"_s));
    QVERIFY(error.details().join(u' ').contains(u"lot 1"_s));
    QVERIFY(isUntouched(content));
}

void TestUnifiUpgradeSteps::theChainReadsTheDocumentAsItWasOnEntry()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kItem, {.body = R"({"name": "inj 1", "path": "Runs"})"});
    fixture.server.setAnswer(kFolder, {.body = R"({"path": "Company/Runs"})"});
    PropertyEditorContent content = ofSamples(
        {sample(3, u"lot 1"_s, u"x"_s, {{u"Metadata"_s, oldMetadata()}})}, {{u"version"_s, u"5.16.0"_s}});
    ORV_VERIFY_OK(WflwUpgrader::upgradeWorkflow(QVersionNumber(5, 16, 0), &content, nullptr, false));
    QCOMPARE(pathOf(content), u"unifi:/lab.example/{0b61}/Company/Runs/inj 1"_s);
}

void TestUnifiUpgradeSteps::metadataAreRefreshed()
{
    ServerFixture fixture;
    fixture.server.setAnswer(kItem, {.body = R"({"name": "inj 1", "method": 3})"});
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, {{u"old"_s, true}}))});
    ORV_VERIFY_OK(run(&WflwUpgradeHelper::upgradeV_5_18_0, &content));
    const QJsonObject known = firstSample(content).fileMetadata.value(kReference);
    QCOMPARE(known, (QJsonObject{{u"server"_s, u"lab"_s},
                                 {u"item"_s, QJsonObject{{u"name"_s, u"inj 1"_s}, {u"method"_s, 3}}}}));
    QCOMPARE(fixture.server.requests().value(0).query.queryItemValue(u"id"_s), u"0b61"_s);
}

void TestUnifiUpgradeSteps::refreshingNeedsUnifi()
{
    const LogCapture log;
    PropertyEditorContent content = ofSamples({sample(1, u"lot 1"_s, kReference)});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_18_0, &content);
    QCOMPARE(error.errorMessage(),
             u"Cannot update UNIFI sample metadata without UNIFI server being enabled."_s);
    QCOMPARE(error.code(), ErrorCode::MalformedStructure);
    QVERIFY(error.details().join(u' ').contains(u"UNIFI/Address"_s));
    QVERIFY(isUntouched(content));
}

void TestUnifiUpgradeSteps::refreshingTellsWhyItFailed()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kItem, {.status = 401});
    PropertyEditorContent content = ofSamples({sample(1, u"lot %2"_s, kReference)});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_18_0, &content);
    QCOMPARE(
        error.errorMessage(),
        u"Cannot update metadata of the sample lot %2 due to the following error:\nThe server \"HOST\" refuses access."_s
            .replace(u"HOST"_s, fixture.host()));
    QCOMPARE(error.code(), ErrorCode::MalformedStructure);
    QVERIFY(error.details().join(u' ').contains(u"ORV_UNIFI_TOKEN"_s));
    QVERIFY(isUntouched(content));
}

void TestUnifiUpgradeSteps::documentsWithoutItemsAskNobody_data()
{
    QTest::addColumn<int>("step");

    QTest::newRow("5.18.0") << 18;
    QTest::newRow("5.25.0") << 25;
    QTest::newRow("5.32.0") << 32;
}

void TestUnifiUpgradeSteps::documentsWithoutItemsAskNobody()
{
    QFETCH(int, step);
    const QHash<int, Step> steps{{18, &WflwUpgradeHelper::upgradeV_5_18_0},
                                 {25, &WflwUpgradeHelper::upgradeV_5_25_0},
                                 {32, &WflwUpgradeHelper::upgradeV_5_32_0}};
    ServerFixture fixture;
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, u"a.raw"_s), sample(2, u"lot 2"_s, u"talvane:/a/b.tolq"_s),
                   sample(3, u"c"_s, {})});
    ORV_VERIFY_OK(run(steps.value(step), &content));
    QVERIFY(isUntouched(content));
    QVERIFY(fixture.server.requests().isEmpty());
}

void TestUnifiUpgradeSteps::namesWithAPathAreTakenApart()
{
    const QString old = u"unifi:/lab/{0b61}//Runs%2Finj 1"_s;
    const QJsonObject known = item(u"inj 1"_s, u"Company/Runs"_s);
    PropertyEditorContent content = ofSamples({sample(1, u"lot 1"_s, old, knownOf(old, known))});
    ORV_VERIFY_OK(run(&WflwUpgradeHelper::upgradeV_5_25_0, &content));
    const QString now = u"unifi:/lab/{0b61}/Company/Runs/inj 1"_s;
    QCOMPARE(pathOf(content), now);
    QCOMPARE(firstSample(content).fileMetadata, (QHash<QString, QJsonObject>{{now, known}}));
}

void TestUnifiUpgradeSteps::namesWithoutAPathStay()
{
    PropertyEditorContent content = ofSamples({sample(1, u"lot 1"_s, kReference)});
    const QJsonObject before = tableOf(content);
    ORV_VERIFY_OK(run(&WflwUpgradeHelper::upgradeV_5_25_0, &content));
    QCOMPARE(tableOf(content), before);
}

void TestUnifiUpgradeSteps::namesWithAPathNeedMetadata_data()
{
    QTest::addColumn<QJsonObject>("more");

    QTest::newRow("none") << QJsonObject();
    QTest::newRow("of another reference") << knownOf(kReference, item(u"inj 1"_s, u"Runs"_s));
    QTest::newRow("of nothing") << knownOf(u"unifi:/lab/{0b61}//Runs%2Finj 1"_s, {{u"server"_s, u"lab"_s}});
}

void TestUnifiUpgradeSteps::namesWithAPathNeedMetadata()
{
    QFETCH(QJsonObject, more);
    const LogCapture log;
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, u"unifi:/lab/{0b61}//Runs%2Finj 1"_s, more)});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_25_0, &content);
    QCOMPARE(error.errorMessage(), u"Cannot get the metadata of the sample."_s);
    QCOMPARE(error.code(), ErrorCode::MalformedStructure);
    QVERIFY(error.details().join(u' ').contains(u"lot 1"_s));
    QVERIFY(isUntouched(content));
}

void TestUnifiUpgradeSteps::referencesGetTheirFolder()
{
    ServerFixture fixture;
    fixture.server.setAnswer(kFolder, {.body = R"({"name": "Runs", "path": "Company/Runs"})"});
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, item(u"inj 1"_s, u"Runs"_s)))});
    ORV_VERIFY_OK(run(&WflwUpgradeHelper::upgradeV_5_32_0, &content));
    const QString now = u"unifi:/lab/{0b61}/Company/Runs/inj 1"_s;
    QCOMPARE(pathOf(content), now);
    QJsonObject known = item(u"inj 1"_s, u"Company/Runs"_s);
    QJsonObject knownItem = known.value(u"item"_s).toObject();
    knownItem.insert(u"folder"_s, QJsonObject{{u"name"_s, u"Runs"_s}, {u"path"_s, u"Company/Runs"_s}});
    known.insert(u"item"_s, knownItem);
    QCOMPARE(firstSample(content).fileMetadata, (QHash<QString, QJsonObject>{{now, known}}));
    QCOMPARE(fixture.server.requests().size(), 1);
    QCOMPARE(fixture.server.requests()[0].query.queryItemValue(u"id"_s), u"0b61"_s);
}

void TestUnifiUpgradeSteps::aFolderThatIsKnownLeavesTheReference()
{
    ServerFixture fixture;
    fixture.server.setAnswer(kFolder, {.body = R"({"name": "Runs", "path": "/Runs/"})"});
    const QString spelt = u"unifi:/LAB/{0b61}/Runs/inj 1"_s;
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, spelt, knownOf(spelt, item(u"inj 1"_s, u"Runs"_s)))});
    ORV_VERIFY_OK(run(&WflwUpgradeHelper::upgradeV_5_32_0, &content));
    QCOMPARE(pathOf(content), spelt);
    QVERIFY(firstSample(content).fileMetadata.contains(spelt));
}

void TestUnifiUpgradeSteps::foldersNeedUnifi()
{
    const LogCapture log;
    ServerFixture fixture;
    const as::ScopedOverride off(u"UNIFI/Enabled"_s, false);
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, item(u"inj 1"_s, u"Runs"_s)))});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_32_0, &content);
    QCOMPARE(error.errorMessage(),
             u"Cannot update a workflow with UNIFI sample without UNIFI server being enabled."_s);
    QVERIFY(isUntouched(content));
    QVERIFY(fixture.server.requests().isEmpty());
}

void TestUnifiUpgradeSteps::foldersNeedMetadata_data()
{
    QTest::addColumn<QJsonObject>("more");

    QTest::newRow("none") << QJsonObject();
    QTest::newRow("of nothing") << knownOf(kReference, {{u"item"_s, 3}});
}

void TestUnifiUpgradeSteps::foldersNeedMetadata()
{
    QFETCH(QJsonObject, more);
    const LogCapture log;
    ServerFixture fixture;
    PropertyEditorContent content = ofSamples({sample(1, u"lot 1"_s, kReference, more)});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_32_0, &content);
    QCOMPARE(error.errorMessage(), u"Cannot update UNIFI reference without metadata."_s);
    QCOMPARE(error.code(), ErrorCode::MalformedStructure);
    QVERIFY(isUntouched(content));
    QVERIFY(fixture.server.requests().isEmpty());
}

void TestUnifiUpgradeSteps::aServerThatFailsEndsTheStep()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kFolder, {.manner = HttpTestServer::Manner::Silent});
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, item(u"inj 1"_s, u"Runs"_s)))});
    const Error error = run(&WflwUpgradeHelper::upgradeV_5_32_0, &content);
    QVERIFY(error.errorMessage().contains(u"did not answer in time"_s));
    QVERIFY(error.details().join(u' ').contains(u"lot 1"_s));
    QVERIFY(isUntouched(content));
}

void TestUnifiUpgradeSteps::aFailureInTheMiddleLeavesTheDocument()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kFolder, {.body = R"({"path": "Company/Runs"})"});
    PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, item(u"inj 1"_s, u"Runs"_s))),
                   sample(2, u"lot 2"_s, kReference)},
                  {{u"version"_s, u"5.31.0"_s}});
    const Error error = WflwUpgrader::upgradeWorkflow(QVersionNumber(5, 31, 0), &content, nullptr, false);
    QCOMPARE(error.errorMessage(), u"Cannot update UNIFI reference without metadata."_s);
    QCOMPARE(pathOf(content), kReference);
    QCOMPARE(content.metadata().value(u"version"_s).toString(), u"5.31.0"_s);
}

void TestUnifiUpgradeSteps::anOldUnifiDocumentArrives()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kItem, {.body = R"({"id": "0b61", "name": "inj 1", "path": "Runs"})"});
    fixture.server.setAnswer(kFolder, {.body = R"({"name": "Runs", "path": "Company/Year/Runs"})"});
    PropertyEditorContent content = ofSamples(
        {sample(1, u"lot 1"_s, u"a.raw"_s), sample(2, u"lot 2"_s, u"x"_s, {{u"Metadata"_s, oldMetadata()}})},
        {{u"version"_s, u"5.10.1"_s}});
    ORV_VERIFY_OK(WflwUpgrader::upgradeWorkflow(QVersionNumber(5, 10, 1), &content, nullptr, false));
    const QList<SamplesInput::Entry> samples = samplesOf(content).samples.entries();
    QCOMPARE(samples[0].msFile->text(), u"a.raw"_s);
    const QString now = u"unifi:/lab.example/{0b61}/Company/Year/Runs/inj 1"_s;
    QCOMPARE(samples[1].msFile->text(), now);
    QCOMPARE(samples[1].fileMetadata.keys(), QStringList(now));
    QCOMPARE(WflwMetaData::versionNumberFromMetaDataObject(content.metadata()),
             WflwMetaData::currentWorkflowVersion());
    const QByteArray upgraded = content.toJson();
    ORV_VERIFY_OK(
        WflwUpgrader::upgradeWorkflow(WflwMetaData::currentWorkflowVersion(), &content, nullptr, false));
    QCOMPARE(tableOf(content), tableOf(PropertyEditorContent(upgraded)));
}

void TestUnifiUpgradeSteps::itemsNamedLikeMsFilesArriveWithoutTheirPasswords()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kItem, {.body = R"({"id": "0b61", "name": "inj 1.raw", "path": "Runs"})"});
    fixture.server.setAnswer(kFolder, {.body = R"({"name": "Runs", "path": "Company/Year/Runs"})"});
    const QString old = u"unifi:/ann:pw0rd@lab.example:50034/Company/Runs/inj 1.raw"_s;
    const PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, old,
                          {{u"Metadata"_s, oldMetadata(u"https://ann:pw0rd@lab.example:50034/unifi/v1"_s)}})},
                  {{u"version"_s, u"5.6.0"_s}});
    const WorkflowUpgradeReport report =
        WorkflowUpgrade::run(content.document(), {.accessSampleData = true, .baseUrl = {}});
    ORV_VERIFY_OK(report.error);
    QCOMPARE(pathOf(PropertyEditorContent(report.upgraded)),
             u"unifi:/lab.example/{0b61}/Company/Year/Runs/inj 1.raw"_s);
    QString told = report.notes.join(u'|');
    for (const WorkflowUpgradeStep &step : report.steps) {
        for (const WorkflowUpgradeChange &change : step.changes) {
            const QJsonArray values{change.path, change.from, change.to};
            told += QString::fromUtf8(QJsonDocument(values).toJson());
        }
    }
    for (const LogCapture::Line &line : log.lines())
        told += line.text;
    QVERIFY(told.contains(u"lab.example"_s));
    QVERIFY2(!told.contains(u"pw0rd"_s), qPrintable(told));
}

void TestUnifiUpgradeSteps::aSilentServerIsWaitedForOnceInARun()
{
    const LogCapture log;
    ServerFixture fixture;
    fixture.server.setAnswer(kFolder, {.manner = HttpTestServer::Manner::Silent});
    const PropertyEditorContent content =
        ofSamples({sample(1, u"lot 1"_s, kReference, knownOf(kReference, item(u"inj 1"_s, u"Runs"_s)))},
                  {{u"version"_s, u"5.31.0"_s}});
    SilentServers silentServers;
    const auto failureOf = [&content](SilentServers *servers) {
        return WorkflowUpgrade::run(
                   content.document(),
                   {.accessSampleData = false, .baseUrl = {}, .user = {}, .silentServers = servers})
            .error;
    };
    const Error first = failureOf(&silentServers);
    QVERIFY(first.errorMessage().contains(u"did not answer in time"_s));
    QCOMPARE(fixture.server.requests().size(), 1);
    const Error second = failureOf(&silentServers);
    QCOMPARE(second.errorMessage(), first.errorMessage());
    QVERIFY(second.details().join(u'|').contains(u"wasn't asked again"_s));
    QCOMPARE(fixture.server.requests().size(), 1);
    // Another run asks anew.
    fixture.server.setAnswer(kFolder, {.body = R"({"name": "Runs", "path": "Company/Year/Runs"})"});
    ORV_VERIFY_OK(failureOf(nullptr));
    QVERIFY(failureOf(&silentServers).hasError());
}

ORV_REGISTER_TEST(TestUnifiUpgradeSteps)

#include "TestUnifiUpgradeSteps.moc"
