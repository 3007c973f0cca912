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

namespace {

using namespace velnora;
using namespace velnora::library;

constexpr const char* kBelgeEkleKullanım = "add-doc            DOSYA.Vn1...  belgelerdeki şiirleri ekler";
constexpr const char* kBelgeYazKullanım = "export-doc         --id N  bir şiiri belge olarak yazar";
constexpr const char* kAktarKullanım =
    "export             [--poet ŞAİR] [--column SÜTUN --text METİN [--phrase] [--all] "
    "[--exact|--contains|--starts|--ends] [--group]]  şiirleri CSV olarak yazar";

// Opens the library that must already be there; says why when it cannot.
bool kütüphaneyiAç(ŞiirVeriTabanı& vt, cli::Context& ctx) {
    if (cli::noLibrary(ctx)) return false;
    if (QFile::exists(vt.yol()) && vt.ŞiirVeriTabanıAç() != ŞiirVeriTabanı::AçmaSonucu::Başarısız) return true;
    ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << '\n';
    return false;
}

int belgeEkle(cli::Context& ctx) {
    const QStringList dosyalar = ctx.args;
    if (dosyalar.isEmpty() || dosyalar.first().startsWith(QLatin1String("--"))) {
        ctx.err << "Kullanım: velnora-cli " << kBelgeEkleKullanım << '\n';
        return 2;
    }
    // Every document is read and checked before anything is added.
    std::vector<Şiir> şiirler;
    for (const QString& dosya : dosyalar) {
        const std::optional<shell::Belge> belge = shell::belgeOku(dosya);
        QString hata;
        if (!belge) {
            hata = QStringLiteral("belge okunamadı");
        } else {
            şiirler.push_back(belgedekiŞiir(*belge));
            if (const QStringList eksik = eksikGerekliKutular(şiirler.back()); !eksik.isEmpty())
                hata = QStringLiteral("gerekli kutular boş: ") + eksik.join(QStringLiteral(", "));
        }
        if (!hata.isEmpty()) {
            ctx.err << "Hata: " << dosya << ": " << hata << ". Hiçbir şiir eklenmedi.\n";
            return 1;
        }
    }

    shell::VeriKlasörleriniHazırla();
    ŞiirVeriTabanı vt;
    if (vt.ŞiirVeriTabanıAç() == ŞiirVeriTabanı::AçmaSonucu::Başarısız || !vt.db().begin()) {
        ctx.err << "Hata: şiir veritabanı açılamadı: " << vt.yol() << '\n';
        return 1;
    }
    QStringList rapor;
    for (size_t i = 0; i < şiirler.size(); ++i) {
        const qint64 no = vt.ekle(şiirler[i]);
        if (no <= 0) break;
        rapor << QStringLiteral("%1: şiir eklendi, numarası %2\n").arg(dosyalar[qsizetype(i)]).arg(no);
    }
    if (rapor.size() != dosyalar.size() || !vt.db().commit()) {
        vt.db().rollback();
        ctx.err << "Hata: şiirler veritabanına yazılamadı. Hiçbir şiir eklenmedi.\n";
        return 1;
    }
    for (const QString& satır : rapor) ctx.out << satır;
    return 0;
}

int belgeYaz(cli::Context& ctx) {
    QStringList args = ctx.args;
    QString noMetni;
    bool sayı = false;
    const bool var = cli::takeOption(args, QStringLiteral("--id"), noMetni);
    const qint64 no = noMetni.toLongLong(&sayı);
    if (!var || !sayı || !args.isEmpty()) {
        ctx.err << "Kullanım: velnora-cli " << kBelgeYazKullanım << '\n';
        return 2;
    }
    ŞiirVeriTabanı vt;
    if (!kütüphaneyiAç(vt, ctx)) return 1;
    const std::optional<Şiir> ş = vt.şiirYükle(no);
    if (!ş) {
        ctx.err << "Hata: " << no << " numaralı şiir yok\n";
        return 1;
    }
    if (şifreliMetin(ş->Şiir1)) {
        ctx.err << "Hata: " << no << " numaralı şiir şifrelenmiş; belge olarak yazılmaz. Önce şifresini çözün.\n";
        return 1;
    }
    ctx.out << QString::fromUtf8(shell::belgeMetni(şiirBelgesi(*ş)));
    return 0;
}

int dışaAktar(cli::Context& ctx) {
    QStringList args = ctx.args;
    QString şair, sütun, metin;
    const bool şairVar = cli::takeOption(args, QStringLiteral("--poet"), şair);
    const bool sütunVar = cli::takeOption(args, QStringLiteral("--column"), sütun);
    const bool metinVar = cli::takeOption(args, QStringLiteral("--text"), metin);
    const bool grup = cli::takeFlag(args, QStringLiteral("--group"));
    const std::optional<search::AramaSeçenekleri> seçenekler = cli::aramaSeçenekleriniOku(args);
    if (!seçenekler || sütunVar != metinVar || !args.isEmpty()) {
        if (!args.isEmpty()) ctx.err << "Tanınmayan seçenek: " << args.join(QLatin1Char(' ')) << '\n';
        ctx.err << "Kullanım: velnora-cli " << kAktarKullanım << '\n';
        return 2;
    }
    if (sütunVar && !search::aramaSütunuMu(sütun)) {
        ctx.err << "Bilinmeyen sütun: " << sütun << " (geçerli sütunlar: "
                << search::aramaSütunları().join(QStringLiteral(", ")) << ")\n";
        return 2;
    }

    QStringList koşullar;
    QVariantList değerler;
    if (şairVar) {
        // The poet as the poets list groups it: letter case does not count.
        koşullar << QStringLiteral("ŞairinAdı = ? COLLATE TRNOCASE");
        değerler << şair;
    }
    if (sütunVar) {
        const search::Condition koşul = search::SeçiliAramaKoşulu(sütun, metin, *seçenekler, grup);
        koşullar << QStringLiteral("(") + koşul.sql() + QStringLiteral(")");
        değerler << koşul.params();
    }
    ŞiirVeriTabanı vt;
    if (!kütüphaneyiAç(vt, ctx)) return 1;
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu(true);
    const CsvYazımı y = tamCsvYaz(vt, koşullar.join(QStringLiteral(" AND ")), değerler, ctx.out, çubuk.bildirim());
    çubuk.bitir();
    if (y == CsvYazımı::Okunamadı) {
        ctx.err << "Hata: şiirler okunamadı\n";
        return 1;
    }
    if (y == CsvYazımı::Eksik) {
        ctx.err << "Hata: şiirler okunurken kütüphane hata verdi; çıktı eksik\n";
        return 1;
    }
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("add-doc", kBelgeEkleKullanım, belgeEkle);
VELNORA_CLI_COMMAND("export-doc", kBelgeYazKullanım, belgeYaz);
VELNORA_CLI_COMMAND("export", kAktarKullanım, dışaAktar);
