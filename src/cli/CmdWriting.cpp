// velnora-cli build-verses, compose, verses: the writing assistant without
// its window. The same verse-line build, the same composition engine and the
// same search listing; compose and verses start from the writing window's
// stored values.

#include "cli/Command.h"
#include "cli/SearchOptions.h"
#include "library/PoemDatabase.h"
#include "search/ConditionBuilder.h"
#include "shell/DataPaths.h"
#include "writing/Composer.h"
#include "writing/VerseBuild.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

using namespace velnora;
using namespace velnora::writing;

constexpr const char* kİnşaKullanımı =
    "build-verses       [--column SÜTUN --text METİN [--group] [--phrase] [--all] "
    "[--exact|--contains|--starts|--ends]]  dize veritabanını şiirlerden kurar";
constexpr const char* kYazKullanımı =
    "compose            [--lines A,B,C] [--poems N] [--mode S,S,S] [--words K \"w1|…|w5\"] "
    "[--rhymes K \"r2,r3,r4,r5\"] [--rhyme-length N] [--letters METİN] [--options LİSTE] [--syllables A,B,C] "
    "[--seed S] [--json]";
constexpr const char* kDizeKullanımı =
    "verses             --words METİN [--limit M] [--random] [--options LİSTE] [--seed S]  dize arar";

int kullanım(cli::Context& ctx, const char* k, const QStringList& kalan = {}) {
    if (!kalan.isEmpty()) ctx.err << "Tanınmayan seçenek: " << kalan.join(QLatin1Char(' ')) << '\n';
    ctx.err << "Kullanım: velnora-cli " << k << '\n';
    return 2;
}

// "--options 1,5": exactly the listed boxes 0–5 and 7 on; one match position
// (2–5) at most, "contains" when none is listed. Box 7 lets a required word
// stand inside another word.
bool seçenekListesi(const QString& liste, YazDeğerleri& d) {
    search::AramaSeçenekleri& s = d.seçenekler;
    s = {};
    d.kelimeİçinde = false;
    for (const QString& p : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool tamam = false;
        const int i = p.trimmed().toInt(&tamam);
        if (!tamam || i < 0 || i >= kSeçenekKutuları || i == kİmleceAktarKutusu) return false;
        if (i == kKelimeİçindeKutusu) d.kelimeİçinde = true;
        else s[size_t(i)] = true;
    }
    const int konum = s[2] + s[3] + s[4] + s[5];
    if (konum == 0) s[search::İçinde] = true;
    return konum <= 1;
}

// "--syllables 8,8,0": the syllables a line of each stanza, 0 for any.
bool heceListesi(const QString& liste, std::array<int, 3>& hece) {
    const QStringList parçalar = liste.split(QLatin1Char(','));
    if (parçalar.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        bool tamam = false;
        hece[i] = parçalar[qsizetype(i)].trimmed().toInt(&tamam);
        if (!tamam || hece[i] < 0) return false;
    }
    return true;
}

// "--words K TEXT" style options, which may be given once per stanza.
bool ikiliSeçenekler(QStringList& args, const QString& bayrak, std::vector<std::pair<int, QString>>& çıktı) {
    for (qsizetype i; (i = args.indexOf(bayrak)) >= 0;) {
        if (i + 2 >= args.size()) return false;
        bool tamam = false;
        const int kıta = args[i + 1].toInt(&tamam);
        if (!tamam || kıta < 1 || kıta > 3) return false;
        çıktı.emplace_back(kıta - 1, args[i + 2]);
        args.remove(i, 3);
    }
    return true;
}

bool yazVeriTabanınıHazırla(cli::Context& ctx, DizeDizini& dizin) {
    if (cli::noLibrary(ctx)) return false;
    if (!QFile::exists(shell::yazVeriTabanıYolu()) || !YazVeriTabanıAç(nullptr, false)) {
        ctx.err << "Dize veritabanı yok: " << shell::yazVeriTabanıYolu() << " (önce: velnora-cli build-verses)\n";
        return false;
    }
    const bool tamam = dizeleriHazırla(yazBağlantısı(), dizin);
    YazVeriTabanıKapat();
    if (!tamam) ctx.err << "Dize veritabanı okunamadı: " << shell::yazVeriTabanıYolu() << '\n';
    return tamam;
}

// The writer with --seed applied: a fixed seed also fixes the clock, so the
// same command writes the same poems.
struct Yazıcı {
    std::optional<Rastgele> tohumlu;
    std::optional<ŞiirYazıcı> y;
};
bool yazıcıKur(cli::Context& ctx, QStringList& args, DizeDizini& dizin, Yazıcı& yazıcı) {
    QString tohum;
    if (cli::takeOption(args, QStringLiteral("--seed"), tohum)) {
        bool tamam = false;
        const quint64 s = tohum.toULongLong(&tamam);
        if (!tamam) {
            ctx.err << "Geçersiz --seed: " << tohum << '\n';
            return false;
        }
        yazıcı.tohumlu.emplace(s);
        yazıcı.y.emplace(dizin, *yazıcı.tohumlu);
        yazıcı.y->saatAyarla([] { return 0; });
    } else {
        yazıcı.y.emplace(dizin);
    }
    return true;
}

int dizeVeriTabanıKur(cli::Context& ctx) {
    QStringList args = ctx.args;
    QString sütun, metin;
    const bool sütunVar = cli::takeOption(args, QStringLiteral("--column"), sütun);
    const bool metinVar = cli::takeOption(args, QStringLiteral("--text"), metin);
    const bool grup = cli::takeFlag(args, QStringLiteral("--group"));
    const auto seçenekler = cli::aramaSeçenekleriniOku(args);
    if (!seçenekler || sütunVar != metinVar || !args.isEmpty()) return kullanım(ctx, kİnşaKullanımı, args);
    if (sütunVar && !search::aramaSütunuMu(sütun)) {
        ctx.err << "Bilinmeyen sütun: " << sütun << '\n';
        return 2;
    }
    shell::VeriKlasörleriniHazırla();
    library::ŞiirVeriTabanı vt;
    if (!QFile::exists(vt.yol()) || vt.ŞiirVeriTabanıAç() == library::ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        ctx.err << "Şiir veritabanı açılamadı: " << vt.yol() << '\n';
        return 1;
    }
    library::ListeSüzgeci seçim;
    if (sütunVar) {
        const search::Condition koşul = search::SeçiliAramaKoşulu(sütun, metin, *seçenekler, grup);
        seçim = {false, koşul.sql(), koşul.params()};
    }
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const YapımSonucu s = YazVeriTabanıHızlıOluştur(vt.db(), seçim, çubuk.bildirim());
    çubuk.bitir();
    if (!s.başarılı) {
        if (s.seçimBoş) ctx.err << s.hata << '\n';
        else ctx.err << "Hata: " << s.hata << '\n';
        return 1;
    }
    ctx.özet() << cli::sayıYazısı(s.dizeSayısı) << " dize yazıldı\n";
    return 0;
}

// The compose options over the stored values; false on a usage error.
bool yazmaSeçenekleri(QStringList& args, YazDeğerleri& d) {
    QString v;
    auto liste = [&](const QString& bayrak, int n, auto ata) {
        if (!cli::takeOption(args, bayrak, v)) return true;
        const QStringList parçalar = v.split(QLatin1Char(','));
        if (parçalar.size() != n) return false;
        for (int i = 0; i < n; ++i) ata(i, parçalar[i].trimmed());
        return true;
    };
    bool tamam = liste(QStringLiteral("--lines"), 3, [&](int i, const QString& p) { d.bölüm[size_t(i)] = p; }) &&
                 liste(QStringLiteral("--mode"), 3, [&](int i, const QString& p) { d.kıtaKipi[size_t(i)] = p; });
    if (cli::takeOption(args, QStringLiteral("--poems"), v)) d.bölüm[3] = v;
    if (cli::takeOption(args, QStringLiteral("--rhyme-length"), v)) d.sonUyak = v;
    if (cli::takeOption(args, QStringLiteral("--letters"), v)) d.harfAra = v;
    if (cli::takeOption(args, QStringLiteral("--options"), v)) tamam = tamam && seçenekListesi(v, d);
    if (cli::takeOption(args, QStringLiteral("--syllables"), v)) tamam = tamam && heceListesi(v, d.hece);
    std::vector<std::pair<int, QString>> kelimeler, uyaklar;
    tamam = tamam && ikiliSeçenekler(args, QStringLiteral("--words"), kelimeler) &&
            ikiliSeçenekler(args, QStringLiteral("--rhymes"), uyaklar);
    for (const auto& [k, metin] : kelimeler) {
        const QStringList w = metin.split(QLatin1Char('|'));
        if (w.size() > 5) return false;
        for (int i = 0; i < 5; ++i) d.kelimeler[size_t(k)][size_t(i)] = w.value(i);
    }
    for (const auto& [k, metin] : uyaklar) {
        const QStringList r = metin.split(QLatin1Char(','));
        if (r.size() != 4) return false;
        for (int i = 0; i < 4; ++i) d.uyak[size_t(k)][size_t(i)] = r[i].trimmed();
    }
    return tamam;
}

QJsonObject şiirJson(const YazılanŞiir& ş, int no, bool başlıklı) {
    QJsonArray kıtalar;
    for (const auto& kıta : ş.kıtalar) kıtalar.append(QJsonArray::fromStringList(QStringList(kıta.begin(), kıta.end())));
    QJsonObject o{{QStringLiteral("stanzas"), kıtalar}};
    if (başlıklı) o.insert(QStringLiteral("title"), QStringLiteral("YENİ ŞİİR %1").arg(no));
    return o;
}

int şiirYaz(cli::Context& ctx) {
    QStringList args = ctx.args;
    const bool json = cli::takeFlag(args, QStringLiteral("--json"));
    YazDeğerleri d;
    kayıtlıDeğerleriOku(d);
    DizeDizini dizin;
    Yazıcı yazıcı;
    if (!yazıcıKur(ctx, args, dizin, yazıcı)) return 2;
    if (!yazmaSeçenekleri(args, d) || !args.isEmpty()) return kullanım(ctx, kYazKullanımı, args);
    if (!yazVeriTabanınıHazırla(ctx, dizin)) return 1;
    QString metin;
    // An empty letter text: the window's first start only fills in "a".
    if (!yazıcı.y->ŞiirOluştur(d, metin)) yazıcı.y->ŞiirOluştur(d, metin);
    if (json) {
        QJsonArray şiirler;
        const auto& ş = yazıcı.y->şiirler();
        for (size_t i = 0; i < ş.size(); ++i) şiirler.append(şiirJson(ş[i], int(i) + 1, ş.size() > 1));
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("poems"), şiirler}}).toJson(QJsonDocument::Indented);
    } else {
        ctx.out << metin;
    }
    return 0;
}

int dizeAra(cli::Context& ctx) {
    QStringList args = ctx.args;
    YazDeğerleri d;
    kayıtlıDeğerleriOku(d);
    DizeDizini dizin;
    Yazıcı yazıcı;
    QString v;
    if (!yazıcıKur(ctx, args, dizin, yazıcı)) return 2;
    const bool kelimeVar = cli::takeOption(args, QStringLiteral("--words"), d.aramaMetni);
    d.aramaSınırı = cli::takeOption(args, QStringLiteral("--limit"), v) ? v : QString();
    d.rastgeleKip = cli::takeFlag(args, QStringLiteral("--random")) ? kRastgeleAçık : kRastgeleKapalı;
    const bool seçenekHatası = cli::takeOption(args, QStringLiteral("--options"), v) && !seçenekListesi(v, d);
    if (!kelimeVar || seçenekHatası || !args.isEmpty()) return kullanım(ctx, kDizeKullanımı, args);
    if (!yazVeriTabanınıHazırla(ctx, dizin)) return 1;
    yazıcı.y->DizeAra(d);
    for (const ListeSatırı& s : yazıcı.y->satırlar()) {
        if (s.sıra.isEmpty()) ctx.out << s.dize << '\n';
        else ctx.out << s.sıra << '\t' << s.dize << '\n';
    }
    return 0;
}

}  // namespace

VELNORA_CLI_COMMAND("build-verses", kİnşaKullanımı, dizeVeriTabanıKur);
VELNORA_CLI_COMMAND("compose", kYazKullanımı, şiirYaz);
VELNORA_CLI_COMMAND("verses", kDizeKullanımı, dizeAra);
