#include "drugbank/AdresseDocument.h"

#include <QTest>

using drugbank::Sort;
Q_DECLARE_METATYPE(drugbank::Sort)

// What the view of documents loads, offers and refuses.
class TestAdresseDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void OnlyFilesAndTheLoopbackAreLoaded_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Sort>("sort");
        const auto rang = [](const char* texte, Sort sort) {
            QTest::newRow(texte) << QString::fromUtf8(texte) << sort;
        };
        for (const char* vide : {"", "  ", "about:blank", "about:config"}) {
            rang(vide, Sort::Vide);
        }
        for (const char* fichier :
             {"file:///home/a/page.htm", "FILE:///C:/b/page.htm", "file://C:\\b\\page.htm", "C:\\b\\page.htm",
              "/home/a/pa ge.htm", "file://localhost/home/a", "\\\\serveur\\b\\page.htm"}) {
            rang(fichier, Sort::Fichier);
        }
        for (const char* boucle :
             {"http://127.0.0.1:8080/m?id=3", "https://127.255.3.4/", "http://localhost/",
              "HTTP://LocalHost:1/", "http://[::1]:80/", "http://[0:0:0:0:0:0:0:1]/",
              "http://moi:mot@127.0.0.1/", "http://127.1/"}) {
            rang(boucle, Sort::Boucle);
        }
        for (const char* dehors :
             {"http://example.org/", "https://128.0.0.1/", "http://0.0.0.0/", "http://127.0.0.1.example.org/",
              "http://localhost.example.org/", "http://127.0.0.1@example.org/", "http://[::2]/",
              "http://localhost@10.0.0.1/", "http://192.168.1.1/", "http://1127.0.0.1/",
              "http://[fe80::1]/"}) {
            rang(dehors, Sort::Dehors);
        }
        for (const char* refuse :
             {"javascript:alert(1)", "ftp://127.0.0.1/", "qrc:/a.htm", "data:text/html,a", "mailto:a@b.fr",
              "page.htm", "http:///a", "view-source:http://127.0.0.1/", "ms-office:x",
              "http://127.0.0.1:99999/", "smb://127.0.0.1/a"}) {
            rang(refuse, Sort::Refuse);
        }
    }
    void OnlyFilesAndTheLoopbackAreLoaded()
    {
        QFETCH(const QString, texte);
        QTEST(drugbank::SortDeLAdresse(drugbank::AdresseDepuisTexte(texte)), "sort");
    }

    void APathBecomesAFile()
    {
        QCOMPARE(drugbank::AdresseDepuisTexte(QStringLiteral("C:\\a b\\#1.htm")).path(),
                 QStringLiteral("/C:/a b/#1.htm"));
        QCOMPARE(drugbank::AdresseDepuisTexte(QStringLiteral("file://C:\\a\\b.htm#dci")),
                 QUrl(QStringLiteral("file:///C:/a/b.htm#dci")));
        QCOMPARE(drugbank::AdresseDepuisTexte(QStringLiteral("file://localhost/a")).host(), QString());
        QCOMPARE(drugbank::AdresseDepuisTexte(QStringLiteral("file:////serveur/a/b.htm")).host(),
                 QStringLiteral("serveur"));
        QCOMPARE(drugbank::AdresseDepuisTexte({}), QUrl(QStringLiteral("about:blank")));
    }

    void APageReachesFilesOfItsOwnComputerAlone()
    {
        const QUrl locale(QStringLiteral("file:///a/page.htm"));
        const QUrl partagee(QStringLiteral("file://serveur/a/page.htm"));
        const QUrl image(QStringLiteral("file://serveur/a/image.png"));
        const QUrl boucle(QStringLiteral("http://127.0.0.1/"));
        QCOMPARE(drugbank::SortDuLien(image, locale), Sort::Refuse);
        QCOMPARE(drugbank::SortDuLien(image, boucle), Sort::Refuse);
        QCOMPARE(drugbank::SortDuLien(image, QUrl(QStringLiteral("http://serveur/"))), Sort::Refuse);
        for (const char* cache : {"file:////serveur/a.png", "/\\serveur\\a.png", "..//serveur/a.png",
                                  "file:///%5C%5Cserveur/a.png", "file:\\\\serveur\\a.png"}) {
            const QUrl cible = locale.resolved(QUrl(QString::fromLatin1(cache)));
            QCOMPARE(drugbank::SortDuLien(cible, locale), Sort::Refuse);
        }
        QCOMPARE(drugbank::SortDuLien(image, partagee), Sort::Fichier);
        QCOMPARE(drugbank::SortDuLien(locale, partagee), Sort::Fichier);
        QCOMPARE(drugbank::SortDuLien(boucle, locale), Sort::Boucle);
        QCOMPARE(drugbank::SortDuLien(QUrl(QStringLiteral("https://example.org/a.css")), locale),
                 Sort::Dehors);
    }

    void OnlyPagesGoToTheBrowser_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("ouvert");
        for (const char* oui :
             {"http://example.org/a.exe", "http://127.0.0.1/", "file:///a/B.HTM", "C:\\a.pdf"}) {
            QTest::newRow(oui) << QString::fromLatin1(oui) << true;
        }
        for (const char* non :
             {"", "about:blank", "C:\\a.exe", "file:///a/b.lnk", "file:///a/htm", "/a/b.hta", "/a/b.desktop",
              "javascript:a", "ms-office:a", "file:///a/b.htm.bat"}) {
            QTest::newRow(*non ? non : "rien") << QString::fromLatin1(non) << false;
        }
    }
    void OnlyPagesGoToTheBrowser()
    {
        QFETCH(const QString, texte);
        QTEST(drugbank::SOuvreDehors(drugbank::AdresseDepuisTexte(texte)), "ouvert");
    }
};

QTEST_APPLESS_MAIN(TestAdresseDocument)
#include "test_adresse_document.moc"
