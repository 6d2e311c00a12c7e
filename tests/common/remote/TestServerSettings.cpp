#include "LogCapture.h"
#include "OrvTest.h"

#include <orv/core/Settings.h>
#include <orv/remote/UnifiSettings.h>

using namespace orv;
using namespace Qt::StringLiterals;

class TestServerSettings : public OrvTest
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void goodAddressesAreTaken_data();
    void goodAddressesAreTaken();
    void badAddressesAreRefusedWithoutBeingRepeated_data();
    void badAddressesAreRefusedWithoutBeingRepeated();
    void aMissingAddressSaysWhatToSet();
    void theEnvironmentNamesAddressAndToken();
    void tokensAreReadFromTheEnvironmentAlone();
    void tokensThatNoHeaderHoldsAreRefused();
    void debugTextsHoldNoToken();
    void badTimeoutsFallBack();
    void unifiIsEnabledByItsAddress();
    void unifiCanBeSwitchedOff();
};

void TestServerSettings::cleanup()
{
    for (const char *variable :
         {"ORV_TALVANE_TOKEN", "ORV_TALVANE_ADDRESS", "ORV_UNIFI_TOKEN", "ORV_UNIFI_ADDRESS"})
        qunsetenv(variable);
}

void TestServerSettings::goodAddressesAreTaken_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");

    QTest::newRow("host") << u"https://talvane.lab.example"_s << u"talvane.lab.example"_s;
    QTest::newRow("port and prefix") << u" https://lab.example:8443/talvane/ "_s << u"lab.example:8443"_s;
    QTest::newRow("this machine") << u"http://localhost:8080"_s << u"localhost:8080"_s;
    QTest::newRow("this machine by number") << u"http://127.0.0.1:8080"_s << u"127.0.0.1:8080"_s;
    QTest::newRow("this machine, version 6") << u"http://[::1]:8080"_s << u"[::1]:8080"_s;
}

void TestServerSettings::goodAddressesAreTaken()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    const as::ScopedOverride setting(u"Talvane/Address"_s, address);
    const ServerSettings settings = ServerSettings::talvane();
    QVERIFY(settings.isSet());
    ORV_VERIFY_OK(settings.check());
    QCOMPARE(settings.host(), host);
}

void TestServerSettings::badAddressesAreRefusedWithoutBeingRepeated_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("no encryption") << u"http://secret.example"_s;
    QTest::newRow("another machine's name like this one's") << u"http://localhost.secret.example"_s;
    QTest::newRow("user") << u"https://secret@lab.example"_s;
    QTest::newRow("user and password") << u"https://user:secret@lab.example"_s;
    QTest::newRow("query") << u"https://lab.example/?token=secret"_s;
    QTest::newRow("fragment") << u"https://lab.example/#secret"_s;
    QTest::newRow("other scheme") << u"ftp://secret.example"_s;
    QTest::newRow("file") << u"file:///secret"_s;
    QTest::newRow("host alone") << u"secret.example"_s;
    QTest::newRow("no address") << u"https:// secret"_s;
}

void TestServerSettings::badAddressesAreRefusedWithoutBeingRepeated()
{
    QFETCH(QString, address);
    const LogCapture log;
    const as::ScopedOverride setting(u"Talvane/Address"_s, address);
    const ServerSettings settings = ServerSettings::talvane();
    QVERIFY(settings.isSet());
    const Error error = settings.check();
    QCOMPARE(error.code(), ErrorCode::InvalidContent);
    QCOMPARE(error.errorMessage(), u"The address in the setting \"Talvane/Address\" can't be used."_s);
    QVERIFY(!error.details().isEmpty());
    QVERIFY(!error.details().join(u' ').contains(u"secret"_s));
}

void TestServerSettings::aMissingAddressSaysWhatToSet()
{
    const LogCapture log;
    const ServerSettings settings = ServerSettings::talvane();
    QVERIFY(!settings.isSet());
    const Error error = settings.check();
    QCOMPARE(error.errorMessage(), u"The address of the server isn't set."_s);
    QVERIFY(error.details().join(u' ').contains(u"Talvane/Address"_s));
}

void TestServerSettings::theEnvironmentNamesAddressAndToken()
{
    qputenv("ORV_TALVANE_ADDRESS", "https://a.example");
    qputenv("ORV_TALVANE_TOKEN", "one\n");
    qputenv("ORV_UNIFI_ADDRESS", "https://b.example");
    qputenv("ORV_UNIFI_TOKEN", "two");
    QCOMPARE(ServerSettings::talvane().host(), u"a.example"_s);
    QCOMPARE(ServerSettings::talvane().token(), "one");
    QCOMPARE(ServerSettings::unifi().host(), u"b.example"_s);
    QCOMPARE(ServerSettings::unifi().token(), "two");
    QCOMPARE(ServerSettings::talvane().tokenVariable(), u"ORV_TALVANE_TOKEN"_s);
    QCOMPARE(ServerSettings::unifi().tokenVariable(), u"ORV_UNIFI_TOKEN"_s);
    QCOMPARE(ServerSettings::unifi().addressKey(), u"UNIFI/Address"_s);
}

void TestServerSettings::tokensAreReadFromTheEnvironmentAlone()
{
    const as::ScopedOverride token(u"Talvane/Token"_s, u"stored"_s);
    QVERIFY(ServerSettings::talvane().token().isEmpty());
}

void TestServerSettings::tokensThatNoHeaderHoldsAreRefused()
{
    const LogCapture log;
    const as::ScopedOverride setting(u"Talvane/Address"_s, u"https://a.example"_s);
    for (const QByteArray &token : {QByteArray("secret\r\nX-Evil: 1"), QByteArray("se cret"),
                                    QByteArray("s\xc3\xa9"
                                               "cret")}) {
        qputenv("ORV_TALVANE_TOKEN", token);
        const Error error = ServerSettings::talvane().check();
        QCOMPARE(error.errorMessage(), u"The token in the variable ORV_TALVANE_TOKEN can't be used."_s);
        QVERIFY(!error.details().join(u' ').contains(u"cret"_s));
    }
}

void TestServerSettings::debugTextsHoldNoToken()
{
    const as::ScopedOverride setting(u"Talvane/Address"_s, u"https://user:secret@a.example:1"_s);
    qputenv("ORV_TALVANE_TOKEN", "secret");
    QString text;
    QDebug(&text) << ServerSettings::talvane();
    QCOMPARE(text.trimmed(), u"ServerSettings(a.example:1)"_s);
}

void TestServerSettings::badTimeoutsFallBack()
{
    QCOMPARE(ServerSettings::talvane().timeoutMs(), 30000);
    const as::ScopedOverride text(u"Servers/TimeoutMs"_s, u"soon"_s);
    QCOMPARE(ServerSettings::talvane().timeoutMs(), 30000);
    const as::ScopedOverride negative(u"Servers/TimeoutMs"_s, -5);
    QCOMPARE(ServerSettings::talvane().timeoutMs(), 1);
    const as::ScopedOverride good(u"Servers/TimeoutMs"_s, u"250"_s);
    QCOMPARE(ServerSettings::unifi().timeoutMs(), 250);
}

void TestServerSettings::unifiIsEnabledByItsAddress()
{
    QVERIFY(!UnifiSettings::load().isEnabled());
    const as::ScopedOverride on(u"UNIFI/Enabled"_s, true);
    QVERIFY(!UnifiSettings::load().isEnabled());
    const as::ScopedOverride address(u"UNIFI/Address"_s, u"https://u.example"_s);
    QVERIFY(UnifiSettings::load().isEnabled());
    QCOMPARE(UnifiSettings::load().server().host(), u"u.example"_s);
}

void TestServerSettings::unifiCanBeSwitchedOff()
{
    const as::ScopedOverride address(u"UNIFI/Address"_s, u"https://u.example"_s);
    QVERIFY(UnifiSettings::load().isEnabled());
    const as::ScopedOverride off(u"UNIFI/Enabled"_s, u"false"_s);
    QVERIFY(!UnifiSettings::load().isEnabled());
}

ORV_REGISTER_TEST(TestServerSettings)

#include "TestServerSettings.moc"
