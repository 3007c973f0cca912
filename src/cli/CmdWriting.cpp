// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>

namespace {

using namespace velnora;
using namespace velnora::writing;

// The option boxes of the writing window, shared by compose and verses.
cli::Seçenek kutuSeçeneği() {
    // compose and verses both list this same option, so their help texts agree. kutularıOku checks
    // its value with seçenekListesi.
    return {.uzun = "--options", .değer = "LİSTE",
            .yardım = "Açık seçenek kutuları, virgülle: 0 kelime grubu, 1 hepsi, 2 tam, 3 içinde, 4 başta, 5 sonda, "
                      "7 kelime içinde; 2–5'ten en çok biri."};
}
// The seed's range ends at the largest qint64. yazıcıKur reads it as a number and casts it to
// quint64.
cli::Seçenek tohumSeçeneği() {
    return {.uzun = "--seed", .değer = "S", .yardım = "Rastgele seçimlerin tohumu; aynı tohum aynı sonucu verir.",
            .sayı = cli::Sayı{0, std::numeric_limits<qint64>::max()}};
}

// build-verses takes the search option definitions from aramaSeçenekTanımları plus --json.
// dizeVeriTabanıKur reads them back with aramaİsteğiniOku.
const cli::Komut kİnşa{
    .ad = "build-verses",
    .özet = "dize veritabanını şiirlerden kurar",
    .kullanım = {"[--column SÜTUN --text METİN [--group] [--phrase] [--all] [--exact|--contains|--starts|--ends]] "
                 "[--json]"},
    .seçenekler = cli::birlikte(cli::aramaSeçenekTanımları(false), {cli::jsonSeçeneği()}),
    .açıklama = "Şiir yazma yardımcısının dize veritabanını kütüphanedeki şiirlerin dizelerinden yeniden kurar "
                "ve kurulan dize sayısını yazar. Arama seçenekleri verilirse yalnız bulunan şiirlerin dizeleri "
                "alınır. Şifreli şiirlerin dizeleri alınmaz.",
    .örnekler = {"velnora-cli build-verses", "velnora-cli build-verses --column ŞairinAdı --text \"Yunus Emre\""},
};
// --lines and --syllables take three comma-separated numbers, and each carries 3 as the third Sayı
// field. --words and --rhymes repeat, and their Sayı range 1–3 bounds the stanza number K given
// before the text. yazmaSeçenekleri checks what this table cannot.
const cli::Komut kYaz{
    .ad = "compose",
    .özet = "kütüphanenin dizelerinden yeni şiirler yazar",
    .kullanım = {"[--lines A,B,C] [--poems N] [--mode S,S,S] [--words K \"w1|…|w5\"]... [--rhymes K \"r2,r3,r4,r5\"]... "
                 "[--rhyme-length N] [--letters METİN] [--options LİSTE] [--syllables A,B,C] [--seed S] [--json]"},
    .seçenekler =
        {{.uzun = "--lines", .değer = "A,B,C", .yardım = "Üç kıtanın dize sayıları (0–100; 0: o kıta yok).",
          .sayı = cli::Sayı{0, kKıtaDizeSınırı, 3}},
         {.uzun = "--poems", .değer = "N", .yardım = "Yazılacak şiir sayısı (1–40).", .sayı = cli::Sayı{1, kŞiirSınırı}},
         {.uzun = "--mode", .değer = "S,S,S",
          .yardım = "Her kıtanın kipi: + kelime kutuları ve uyak göndermeleriyle, - harf aramasıyla."},
         {.uzun = "--words", .değer = "K METİN",
          .yardım = "K. kıtanın (1–3) 1–5. dizelerinde geçecek kelimeler (w1|w2|…).", .tekrar = true, .sayı = cli::Sayı{1, 3}},
         {.uzun = "--rhymes", .değer = "K METİN",
          .yardım = "K. kıtanın (1–3) 2–5. dizelerinin uyak göndermeleri, virgülle dört tane.", .tekrar = true, .sayı = cli::Sayı{1, 3}},
         {.uzun = "--rhyme-length", .değer = "N", .yardım = "Uyak için karşılaştırılan son harf sayısı.",
          .sayı = cli::Sayı{0, 100}},
         {.uzun = "--letters", .değer = "METİN", .yardım = "Harf aramasıyla seçilen dizelerde aranacak harfler."},
         kutuSeçeneği(),
         {.uzun = "--syllables", .değer = "A,B,C", .yardım = "Üç kıtada bir dizenin hece sayısı (0: her uzunluk).",
          .sayı = cli::Sayı{0, INT_MAX, 3}},
         tohumSeçeneği(),
         cli::jsonSeçeneği()},
    .açıklama = "Şiir yazma penceresindeki gibi, dize veritabanından rastgele seçilen dizelerle yeni şiirler "
                "yazar. Verilmeyen her değer pencerenin son kaydettiği değerdir. Önce dize veritabanı kurulmuş "
                "olmalıdır (velnora-cli build-verses).",
    .örnekler = {"velnora-cli compose --lines 4,4,0 --poems 2 --seed 7",
                 "velnora-cli compose --mode +,-,- --words 1 \"gül|bülbül\" --json"},
};
// verses needs --words, but the table does not mark it as required. dizeAra checks for it and
// answers with a usage error.
const cli::Komut kDize{
    .ad = "verses",
    .özet = "dize veritabanında dize arar",
    .kullanım = {"--words METİN [--limit M] [--random] [--options LİSTE] [--seed S] [--json]"},
    .seçenekler = {{.uzun = "--words", .değer = "METİN", .yardım = "Dizelerde aranacak kelimeler."},
                   {.uzun = "--limit", .değer = "M", .yardım = "En çok M dize yazar (0: hepsi).",
                    .sayı = cli::Sayı{0, INT_MAX}},
                   {.uzun = "--random", .yardım = "Bulunanlardan rastgele seçer."},
                   kutuSeçeneği(),
                   tohumSeçeneği(),
                   cli::jsonSeçeneği()},
    .açıklama = "Şiir yazma penceresindeki dize araması: bulunan dizeleri sıra numarasıyla yazar.",
    .örnekler = {"velnora-cli verses --words \"gül\" --limit 10", "velnora-cli verses --words ay --random --limit 3"},
};

// "--options 1,5": exactly the listed boxes 0–5 and 7 on; one match position
// (2–5) at most, "contains" when none is listed. Box 7 lets a required word
// stand inside another word.
bool seçenekListesi(const QString& liste, YazDeğerleri& d) {
    // Clears every box and the in-word flag first, so only the listed numbers end up on. Trace:
    // "1,5" sets s[1] and s[5], konum is 1, and the result is true. "2,3" gives konum 2 and false.
    // An empty list turns on only the contains box and returns true.
    search::AramaSeçenekleri& s = d.seçenekler;
    s = {};
    d.kelimeİçinde = false;
    for (const QString& p : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool tamam = false;
        const int i = p.trimmed().toInt(&tamam);
        // A part that is not an integer, lies outside 0 to kSeçenekKutuları − 1, or equals
        // kİmleceAktarKutusu fails the whole list at once. d may then hold the boxes set so far,
        // and the caller stops with a usage error.
        if (!tamam || i < 0 || i >= kSeçenekKutuları || i == kİmleceAktarKutusu) return false;
        if (i == kKelimeİçindeKutusu) d.kelimeİçinde = true;
        else s[size_t(i)] = true;
    }
    // Each of the four position boxes adds 0 or 1, so konum counts how many of them were listed.
    const int konum = s[2] + s[3] + s[4] + s[5];
    if (konum == 0) s[search::İçinde] = true;
    return konum <= 1;
}

// Checks for a library first (noLibrary), then needs the verse database file to exist and open.
// The verses are read into dizin, and the database is closed whether or not that read worked. Only
// after closing is a read failure reported; false means the caller exits with 1.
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
    // tohumlu is declared before y, so it is constructed before the writer built on it and
    // destroyed after it.
    std::optional<Rastgele> tohumlu;
    std::optional<ŞiirYazıcı> y;
};
// Only constructs the writer; callers fill dizin afterwards with yazVeriTabanınıHazırla. With
// --seed, the generator is seeded from the option's value and the writer's clock is set to a
// function that returns 0. Without --seed, the writer is built from dizin alone.
void yazıcıKur(const cli::Context& ctx, DizeDizini& dizin, Yazıcı& yazıcı) {
    if (ctx.opt.var(QStringLiteral("--seed"))) {
        yazıcı.tohumlu.emplace(quint64(ctx.opt.sayı(QStringLiteral("--seed"), 0)));
        yazıcı.y.emplace(dizin, *yazıcı.tohumlu);
        yazıcı.y->saatAyarla([] { return 0; });
    } else {
        yazıcı.y.emplace(dizin);
    }
}

// "--options": said with the usage when the list is not one the boxes take.
std::optional<int> kutularıOku(cli::Context& ctx, YazDeğerleri& d) {
    // Returns nothing when --options is absent, which leaves d's stored boxes as they are, or when
    // the list is valid. An invalid list returns the usage error's exit code for the caller to
    // return.
    const QString liste = ctx.opt.değer(QStringLiteral("--options"));
    if (!ctx.opt.var(QStringLiteral("--options")) || seçenekListesi(liste, d)) return std::nullopt;
    return ctx.kullanımHatası(
        QStringLiteral("--options 0–5 ve 7 arası kutu numaraları ister, 2–5'ten en çok biri: ") + liste);
}

// A code from aramaİsteğiniOku ends the command with that code. istek stays empty when no search
// was asked for, and then seçim stays default-constructed. The data folders are prepared before
// the poem database is looked for.
int dizeVeriTabanıKur(cli::Context& ctx) {
    std::optional<cli::Aramaİsteği> istek;
    if (const auto kod = cli::aramaİsteğiniOku(ctx, false, istek)) return *kod;
    shell::VeriKlasörleriniHazırla();
    library::ŞiirVeriTabanı vt;
    if (!QFile::exists(vt.yol()) || vt.ŞiirVeriTabanıAç() == library::ŞiirVeriTabanı::AçmaSonucu::Başarısız) {
        ctx.err << "Şiir veritabanı açılamadı: " << vt.yol() << '\n';
        return 1;
    }
    library::ListeSüzgeci seçim;
    if (istek) {
        const search::Condition koşul = search::SeçiliAramaKoşulu(istek->sütun, istek->metin, istek->seçenekler, istek->grup);
        // The search condition's SQL and parameters become the list filter that limits which poems
        // the build reads.
        seçim = {false, koşul.sql(), koşul.params()};
    }
    // The bar is finished before any error is written, so error lines follow the finished bar.
    cli::İlerlemeÇubuğu çubuk = ctx.ilerlemeÇubuğu();
    const YapımSonucu s = YazVeriTabanıHızlıOluştur(vt.db(), seçim, çubuk.bildirim());
    çubuk.bitir();
    // An empty selection's message is written as it stands; any other failure gets a "Hata: "
    // prefix. Both exit with 1.
    if (!s.başarılı) {
        if (s.seçimBoş) ctx.err << s.hata << '\n';
        else ctx.err << "Hata: " << s.hata << '\n';
        return 1;
    }
    // JSON gives the count under verseLines. The plain summary goes through özet and is dropped
    // under --quiet.
    if (ctx.json())
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("verseLines"), qint64(s.dizeSayısı)}}).toJson(QJsonDocument::Indented);
    else
        ctx.özet() << cli::sayıYazısı(s.dizeSayısı) << " dize yazıldı\n";
    return 0;
}

// The compose options over the stored values; the exit code (2, said with
// the usage) on a mistake the table cannot see.
std::optional<int> yazmaSeçenekleri(cli::Context& ctx, YazDeğerleri& d) {
    // Runs after the stored values are read. Each option given overwrites only its own fields, so
    // anything not given keeps the window's last value. These checks run before any database is
    // opened, so a usage error returns early.
    const cli::Argümanlar& a = ctx.opt;
    auto parçalar = [&](const char* ad) { return a.değer(QLatin1String(ad)).split(QLatin1Char(',')); };
    if (a.var(QStringLiteral("--lines"))) {
        const QStringList p = parçalar("--lines");
        // Indexing p[0..2] below relies on the table's three-number check. "0,0,0" is refused.
        // "4,0,2" stores "4", "0" and "2" as text in bölüm[0..2]; bölüm[3] holds the poem count
        // from --poems.
        if (std::all_of(p.begin(), p.end(), [](const QString& n) { return n.trimmed().toInt() == 0; }))
            return ctx.kullanımHatası(QStringLiteral("--lines en az bir kıtaya dize ister: ") + a.değer(QStringLiteral("--lines")));
        for (int i = 0; i < 3; ++i) d.bölüm[size_t(i)] = QString::number(p[i].trimmed().toInt());
    }
    if (a.var(QStringLiteral("--mode"))) {
        const QStringList p = parçalar("--mode");
        // Exactly three parts are needed, each trimmed to kKıtaAçık or kKıtaKapalı; otherwise the
        // whole option is refused and no mode changes.
        if (p.size() != 3 || std::any_of(p.begin(), p.end(), [](const QString& k) {
                return k.trimmed() != kKıtaAçık && k.trimmed() != kKıtaKapalı;
            }))
            return ctx.kullanımHatası(QStringLiteral("--mode üç kıta için virgülle + ya da - ister: ") +
                                      a.değer(QStringLiteral("--mode")));
        for (int i = 0; i < 3; ++i) d.kıtaKipi[size_t(i)] = p[i].trimmed();
    }
    if (a.var(QStringLiteral("--poems"))) d.bölüm[3] = a.değer(QStringLiteral("--poems")).trimmed();
    if (a.var(QStringLiteral("--rhyme-length"))) d.sonUyak = a.değer(QStringLiteral("--rhyme-length")).trimmed();
    // --letters falls back to the stored letter text when it is not given.
    d.harfAra = a.değer(QStringLiteral("--letters"), d.harfAra);
    if (const auto kod = kutularıOku(ctx, d)) return kod;
    if (a.var(QStringLiteral("--syllables"))) {
        const QStringList p = parçalar("--syllables");
        for (size_t i = 0; i < 3; ++i) d.hece[i] = p[qsizetype(i)].trimmed().toInt();
    }
    // Each --words value is a pair: a stanza number (1–3, turned into index 0–2) and the text.
    // w.value gives an empty string past the last word, so "gül|bülbül" fills the slots with
    // "gül", "bülbül", "", "" and "", clearing what was stored there. The words are not trimmed.
    for (const QStringList& v : a.hepsi(QStringLiteral("--words"))) {
        const QStringList w = v[1].split(QLatin1Char('|'));
        if (w.size() > 5) return ctx.kullanımHatası(QStringLiteral("--words en çok beş kelime ister (| ile): ") + v[1]);
        for (int i = 0; i < 5; ++i) d.kelimeler[size_t(v[0].toInt() - 1)][size_t(i)] = w.value(i);
    }
    for (const QStringList& v : a.hepsi(QStringLiteral("--rhymes"))) {
        const QStringList r = v[1].split(QLatin1Char(','));
        if (r.size() != 4) return ctx.kullanımHatası(QStringLiteral("--rhymes virgülle dört gönderme ister: ") + v[1]);
        for (int i = 0; i < 4; ++i) d.uyak[size_t(v[0].toInt() - 1)][size_t(i)] = r[i].trimmed();
    }
    return std::nullopt;
}

// Each stanza becomes an array of its lines. The title "YENİ ŞİİR n" is added only when başlıklı
// is true.
QJsonObject şiirJson(const YazılanŞiir& ş, int no, bool başlıklı) {
    QJsonArray kıtalar;
    for (const auto& kıta : ş.kıtalar) kıtalar.append(QJsonArray::fromStringList(QStringList(kıta.begin(), kıta.end())));
    QJsonObject o{{QStringLiteral("stanzas"), kıtalar}};
    if (başlıklı) o.insert(QStringLiteral("title"), QStringLiteral("YENİ ŞİİR %1").arg(no));
    return o;
}

// Options are applied and checked before the writer is set up and the verse database is read. The
// poems are written only after dizin is filled.
int şiirYaz(cli::Context& ctx) {
    const bool json = ctx.json();
    YazDeğerleri d;
    kayıtlıDeğerleriOku(d);
    if (const auto kod = yazmaSeçenekleri(ctx, d)) return *kod;
    DizeDizini dizin;
    Yazıcı yazıcı;
    yazıcıKur(ctx, dizin, yazıcı);
    if (!yazVeriTabanınıHazırla(ctx, dizin)) return 1;
    QString metin;
    // An empty letter text: the window's first start only fills in "a".
    if (!yazıcı.y->ŞiirOluştur(d, metin)) yazıcı.y->ŞiirOluştur(d, metin);
    // The JSON output is built from the writer's stored poems, not from metin. The plain output is
    // metin as the writer produced it.
    if (json) {
        QJsonArray şiirler;
        const auto& ş = yazıcı.y->şiirler();
        // Poems are numbered from 1, and titles appear only when more than one poem was written.
        for (size_t i = 0; i < ş.size(); ++i) şiirler.append(şiirJson(ş[i], int(i) + 1, ş.size() > 1));
        ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("poems"), şiirler}}).toJson(QJsonDocument::Indented);
    } else {
        ctx.out << metin;
    }
    return 0;
}

// Starts from the stored values, as compose does, and --words is the one required option. --limit
// is passed on as text, and --random selects the random-mode constant.
int dizeAra(cli::Context& ctx) {
    YazDeğerleri d;
    kayıtlıDeğerleriOku(d);
    if (!ctx.opt.var(QStringLiteral("--words"))) return ctx.kullanımHatası(QStringLiteral("--words gerekli"));
    d.aramaMetni = ctx.opt.değer(QStringLiteral("--words"));
    d.aramaSınırı = ctx.opt.değer(QStringLiteral("--limit"));
    d.rastgeleKip = ctx.opt.var(QStringLiteral("--random")) ? kRastgeleAçık : kRastgeleKapalı;
    if (const auto kod = kutularıOku(ctx, d)) return *kod;
    DizeDizini dizin;
    Yazıcı yazıcı;
    yazıcıKur(ctx, dizin, yazıcı);
    if (!yazVeriTabanınıHazırla(ctx, dizin)) return 1;
    yazıcı.y->DizeAra(d);
    QJsonArray jDizeler;
    // Plain output writes a numbered line as number, tab, verse, and an unnumbered line on its
    // own. JSON keeps only the numbered lines.
    for (const ListeSatırı& s : yazıcı.y->satırlar()) {
        // The unnumbered line after a limited list is the window's count of
        // what it shows: the JSON's array says as much.
        if (ctx.json()) {
            // toLongLong turns a number text that is not numeric into 0.
            if (!s.sıra.isEmpty())
                jDizeler.append(QJsonObject{{QStringLiteral("number"), s.sıra.toLongLong()}, {QStringLiteral("text"), s.dize}});
        } else if (s.sıra.isEmpty()) {
            ctx.out << s.dize << '\n';
        } else {
            ctx.out << s.sıra << '\t' << s.dize << '\n';
        }
    }
    // The JSON document is written once, after all lines are collected.
    if (ctx.json()) ctx.out << QJsonDocument(QJsonObject{{QStringLiteral("verses"), jDizeler}}).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace

// Each macro line creates a static Registrar whose name includes __LINE__, so the three
// registrations need separate lines. They run during static initialization.
VELNORA_CLI_COMMAND(kİnşa, dizeVeriTabanıKur);
VELNORA_CLI_COMMAND(kYaz, şiirYaz);
VELNORA_CLI_COMMAND(kDize, dizeAra);
