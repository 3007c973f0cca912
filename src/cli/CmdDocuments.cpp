// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli add-doc, export-doc and export: poems in and out as Velnora
// documents (.Vn1/.Vn2) and as CSV, so a library is never locked in.

#include "cli/Command.h"
#include "cli/SearchOptions.h"
#include "library/PoemCsv.h"
#include "library/PoemDocument.h"
#include "library/PoemLists.h"
#include "search/ConditionBuilder.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

using namespace velnora;
using namespace velnora::library;

// Every document is read and checked in belgeEkle before the library is opened, which is what lets
// this help text promise that a single bad file adds nothing.
const cli::Komut kBelgeEkle{
    .ad = "add-doc",
    .özet = "belgelerdeki (.Vn1/.Vn2) şiirleri ekler",
    .kullanım = {"[--json] DOSYA.Vn1..."},
    .seçenekler = {cli::jsonSeçeneği()},
    .bağımsız = {.ad = "DOSYA.Vn1", .enAz = 1, .enÇok = -1, .tamamla = "file"},
    .açıklama = "Velnora belgelerindeki şiirleri kütüphaneye ekler. Önce bütün belgeler okunup denetlenir: biri "
                "okunamaz ya da gerekli kutuları boşsa hiçbir şiir eklenmez. Dosya adı yerine - standart "
                "girdidir.",
    .örnekler = {"velnora-cli add-doc şiir.Vn1 başka.Vn2", "velnora-cli export-doc --id 5 | velnora-cli add-doc -"},
};
const cli::Komut kBelgeYaz{
    .ad = "export-doc",
    .özet = "bir şiiri belge (.Vn1) olarak yazar",
    .kullanım = {"--id N"},
    .seçenekler = {{.uzun = "--id", .değer = "N", .yardım = "Yazılacak şiirin numarası.",
                    .sayı = cli::Sayı{1, std::numeric_limits<qint64>::max()}}},
    .açıklama = "Şiiri, pencere programının açtığı belge biçiminde standart çıktıya yazar. Şifreli bir şiir "
                "yazılmaz; önce şifresi çözülmelidir.",
    .örnekler = {"velnora-cli export-doc --id 12 > şiir.Vn1"},
};
const cli::Komut kAktar{
    .ad = "export",
    .özet = "şiirleri CSV olarak yazar",
    .kullanım = {"[--poet ŞAİR] [--column SÜTUN --text METİN [--phrase] [--all] [--exact|--contains|--starts|--ends] "
                 "[--group]]"},
    .seçenekler = cli::birlikte({{.uzun = "--poet", .değer = "ŞAİR",
                                  .yardım = "Yalnız bu şairin şiirleri (büyük küçük harf ayrımı yapılmaz)."}},
                                cli::aramaSeçenekTanımları(false)),
    .açıklama = "Şiirleri, bütün sütunlarıyla, import'un okuduğu CSV biçiminde standart çıktıya yazar; numara "
                "sırasıyla. --poet ve arama seçenekleri yazılacak şiirleri seçer.",
    .örnekler = {"velnora-cli export > kütüphane.csv", "velnora-cli export --poet \"Yunus Emre\" > yunus.csv"},
};

// A document named on the command line; "-" is standard input, held to the
// same size limit as a file.
std::optional<shell::Belge> belgeyiOku(const QString& dosya) {
    // A named file is handed to shell::belgeOku; only "-" is read here, from standard input.
    if (dosya != QLatin1String("-")) return shell::belgeOku(dosya);
    QFile f;
    if (!f.open(stdin, QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte past the limit is what tells an oversized input apart from one exactly at
    // the limit: with a limit of L, the read returns L+1 bytes only when more than L were there,
    // and that case is refused.
    const QByteArray veri = f.read(shell::kEnBüyükBelge + 1);
    if (veri.size() > shell::kEnBüyükBelge) return std::nullopt;
    return shell::belgeÇöz(veri);
}

// Opens the library that must already be there; says why when it cannot.
bool kütüphaneyiAç(ŞiirVeriTabanı& vt, cli::Context& ctx) {
    if (cli::noLibrary(ctx)) return false;
    // The existence check runs first so that a missing library is reported instead of being
    // opened; only the Başarısız outcome counts as failure, and any other AçmaSonucu value is
    // accepted.
    if (QFile::exists(vt.yol()) && vt.ŞiirVeriTabanıAç() != ŞiirVeriTabanı::AçmaSonucu::Başarısız) return true;
    ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << '\n';
    return false;
}

int belgeEkle(cli::Context& ctx) {
    const QStringList& dosyalar = ctx.args;
    // Every document is read and checked before anything is added.
    std::vector<Şiir> şiirler;
    // The first unreadable or incomplete document ends the command with exit code 1, before any
    // database is touched.
    for (const QString& dosya : dosyalar) {
        const std::optional<shell::Belge> belge = belgeyiOku(dosya);
        QString hata;
        if (!belge) {
            hata = QStringLiteral("belge okunamadı");
        } else {
            // The poem is pushed before the required-box check so that the check can run on
            // şiirler.back(); when boxes are missing the function returns right after, so that
            // entry is never added.
            şiirler.push_back(belgedekiŞiir(*belge));
            if (const QStringList eksik = eksikGerekliKutular(şiirler.back()); !eksik.isEmpty())
                hata = QStringLiteral("gerekli kutular boş: ") + eksik.join(QStringLiteral(", "));
        }
        if (!hata.isEmpty()) {
            ctx.err << "Hata: " << cli::dosyaAdıYazısı(dosya) << ": " << hata << ". Hiçbir şiir eklenmedi.\n";
            return 1;
        }
    }

    // Unlike export-doc and export, there is no check here that the library file already exists.
    shell::VeriKlasörleriniHazırla();
    ŞiirVeriTabanı vt;
    // Every insert runs inside this one transaction, so a failure on a later poem can roll back
    // the earlier ones too.
    if (vt.ŞiirVeriTabanıAç() == ŞiirVeriTabanı::AçmaSonucu::Başarısız || !vt.db().begin()) {
        ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << '\n';
        return 1;
    }
    QList<qint64> numaralar;
    for (size_t i = 0; i < şiirler.size(); ++i) {
        const qint64 no = vt.ekle(şiirler[i]);
        // A number of zero or less from ekle counts as failure; the loop stops and the count check
        // below catches it.
        if (no <= 0) break;
        numaralar << no;
    }
    // Each document gives exactly one poem, so the counts match only when every insert succeeded;
    // a short count or a failed commit both roll back the whole batch.
    if (numaralar.size() != dosyalar.size() || !vt.db().commit()) {
        vt.db().rollback();
        ctx.err << "Hata: şiirler veritabanına yazılamadı. Hiçbir şiir eklenmedi.\n";
        return 1;
    }
    QJsonArray eklenenler;
    // numaralar[i] belongs to dosyalar[i] because the poems were inserted in argument order.
    for (qsizetype i = 0; i < numaralar.size(); ++i) {
        if (ctx.json())
            eklenenler.append(QJsonObject{{QStringLiteral("file"), dosyalar[i]}, {QStringLiteral("number"), numaralar[i]}});
        else
            ctx.out << cli::dosyaAdıYazısı(dosyalar[i]) << ": şiir eklendi, numarası " << numaralar[i] << '\n';
    }
    // For example: {"added": [{"file": "a.Vn1", "number": 7}]}.
    if (ctx.json()) ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("added"), eklenenler}}).toJson(QJsonDocument::Indented);
    return 0;
}

int belgeYaz(cli::Context& ctx) {
    if (!ctx.opt.var(QStringLiteral("--id"))) return ctx.kullanımHatası(QStringLiteral("--id gerekli"));
    // The option table limits --id to 1 or more, and its presence was checked just above, so the
    // default of 0 is never used here.
    const qint64 no = ctx.opt.sayı(QStringLiteral("--id"), 0);
    ŞiirVeriTabanı vt;
    if (!kütüphaneyiAç(vt, ctx)) return 1;
    const std::optional<Şiir> ş = vt.şiirYükle(no);
    if (!ş) {
        ctx.err << "Hata: " << no << " numaralı şiir yok\n";
        return 1;
    }
    // Only the Şiir1 field is tested for encryption before the poem is written out.
    if (şifreliMetin(ş->Şiir1)) {
        ctx.err << "Hata: " << no << " numaralı şiir şifrelenmiş; belge olarak yazılmaz. Önce şifresini çözün.\n";
        return 1;
    }
    ctx.out << QString::fromUtf8(shell::belgeMetni(şiirBelgesi(*ş)));
    return 0;
}

int dışaAktar(cli::Context& ctx) {
    std::optional<cli::Aramaİsteği> istek;
    if (const auto kod = cli::aramaİsteğiniOku(ctx, false, istek)) return *kod;
    const bool şairVar = ctx.opt.var(QStringLiteral("--poet"));
    const QString şair = ctx.opt.değer(QStringLiteral("--poet"));

    QStringList koşullar;
    QVariantList değerler;
    if (şairVar) {
        // The poet as the poets list groups it: letter case does not count.
        koşullar << QStringLiteral("ŞairinAdı = ? COLLATE TRNOCASE");
        değerler << şair;
    }
    if (istek) {
        const search::Condition koşul = search::SeçiliAramaKoşulu(istek->sütun, istek->metin, istek->seçenekler, istek->grup);
        // The search condition is wrapped in parentheses so that any OR inside it cannot bind
        // across the AND with the poet condition: "a OR b AND c" would mean something other than
        // "(a OR b) AND c".
        koşullar << QStringLiteral("(") + koşul.sql() + QStringLiteral(")");
        // The search parameters come after the poet's value, matching the order of the
        // placeholders in the joined SQL.
        değerler << koşul.params();
    }
    ŞiirVeriTabanı vt;
    if (!kütüphaneyiAç(vt, ctx)) return 1;
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu(true);
    // With neither --poet nor a search, the condition string passed here is empty.
    const CsvYazımı y = tamCsvYaz(vt, koşullar.join(QStringLiteral(" AND ")), değerler, ctx.out, çubuk.bildirim());
    çubuk.bitir();
    if (y == CsvYazımı::Okunamadı) {
        ctx.err << "Hata: şiirler okunamadı\n";
        return 1;
    }
    // Eksik differs from Okunamadı: part of the CSV has already gone to standard output, so the
    // command still fails to say the output is incomplete.
    if (y == CsvYazımı::Eksik) {
        ctx.err << "Hata: şiirler okunurken kütüphane hata verdi; çıktı eksik\n";
        return 1;
    }
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND(kBelgeEkle, belgeEkle);
VELNORA_CLI_COMMAND(kBelgeYaz, belgeYaz);
VELNORA_CLI_COMMAND(kAktar, dışaAktar);
