// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Generator.h"

#include "library/PoemCsv.h"
#include "texttools/TurkishText.h"

#include <array>

namespace velnora::library {

namespace {

// Fixed-size lists of UTF-8 literals, turned into QString only when one is picked. The declared
// size is the range aralık draws from.
template <size_t N>
using Liste = std::array<const char*, N>;

// 48 first names and 48 surnames give the 2,304 name pairs that şairAdı walks through.
const Liste<48> kAdlar{"Ahmet", "Mehmet", "Ayşe",   "Fatma",  "Nazım",  "Orhan",  "Cemal",  "İlhan",
                       "Özdemir", "Cahit", "Necip", "Ümit",  "Şükrü",  "Gülten", "Sezai",  "Zeynep",
                       "Elif",   "Hüseyin", "Ömer", "Yahya",  "Tevfik", "Behçet", "Dilek",  "Ülkü",
                       "Çiğdem", "Şule",   "Işıl",  "İsmet",  "Oktay",  "Turgut", "Edip",   "Ziya",
                       "Melih",  "Can",    "Arif",  "Halil",  "Rıfat",  "Ece",    "Buket",  "Nilgün",
                       "Gökçe",  "Ilgaz",  "Ağah",  "Süreyya", "Ceyhun", "Güler", "Yıldız", "Ercan"};

const Liste<48> kSoyadlar{"Yılmaz", "Kaya",    "Demir",   "Şahin",   "Çelik",  "Yıldırım", "Öztürk", "Aydın",
                          "Özdemir", "Arslan", "Doğan",   "Kılıç",   "Çetin",  "Kara",     "Koç",    "Kurt",
                          "Özkan",  "Şimşek",  "Polat",   "Erdem",   "Güneş",  "Akın",     "Uçar",   "Karakoç",
                          "Tarancı", "Soysal", "Akbal",   "Uyar",    "Çağlar", "Ergin",    "Işık",   "Gökalp",
                          "Ünal",   "Sönmez",  "Bulut",   "Tekin",   "Ateş",   "İnce",     "Özer",   "Sarı",
                          "Ilıcak", "Dağdelen", "Eroğlu", "Gündüz",  "Köksal", "Ünver",    "Çınar",  "Oğuz"};

// kelime draws uniformly from these 96 words for titles, line words and unrhymed line ends.
const Liste<96> kKelimeler{
    "ay",      "deniz",   "yol",     "rüzgâr",  "ışık",    "gölge",   "kalp",    "yürek",   "hasret",
    "umut",    "özlem",   "göz",     "el",      "dal",     "çiçek",   "bulut",   "yağmur",  "kuş",
    "şehir",   "sokak",   "akşam",   "sabah",   "yıldız",  "gök",     "ırmak",   "dağ",     "taş",
    "ağaç",    "su",      "İstanbul", "ılık",   "sessiz",  "derin",   "uzak",    "yakın",   "mavi",
    "kara",    "beyaz",   "yeşil",   "eski",    "yeni",    "güzel",   "yalnız",  "sonsuz",  "ince",
    "sıcak",   "soğuk",   "gizli",   "bir",     "her",     "şimdi",   "yine",    "hep",     "belki",
    "bazen",   "gibi",    "kadar",   "ile",     "için",    "ve",      "ama",     "ne",      "sen",
    "ben",     "biz",     "bu",      "şu",      "o",       "gel",     "bak",     "söyle",   "bekle",
    "dinle",   "uyan",    "yürür",   "akar",    "yanar",   "susar",   "güler",   "ağlar",   "bilir",
    "gelir",   "gider",   "döner",   "özler",   "büyür",   "solar",   "unutur",  "çağırır", "üşür",
    "ağıt",    "öğle",    "çağ",     "düş",     "kıyı",    "liman"};

// Words that end alike, for the rhyming line ends.
const std::array<Liste<5>, 8> kKafiyeler{{
    {"yâr", "bahar", "diyar", "kar", "nar"},
    {"gül", "gönül", "bülbül", "kül", "sümbül"},
    {"zaman", "duman", "yaman", "orman", "liman"},
    {"gözler", "sözler", "izler", "yüzler", "dizler"},
    {"toprak", "yaprak", "bayrak", "ırak", "kurak"},
    {"dünya", "rüya", "derya", "hülya", "kanarya"},
    {"güneş", "ateş", "kardeş", "eş", "keşmekeş"},
    {"derine", "yerine", "üzerine", "kederine", "serine"},
}};

// These are the ŞiirGrup values; a poem in Yabancı Şairler also gets a translator in sonraki.
const Liste<4> kGruplar{"Benim Şiirlerim", "Türk Şairler", "Yabancı Şairler", "Amatör Şairler"};
const Liste<6> kTürler{"Didaktik Şiir", "Lirik Şiir", "Pastoral Şiir", "Epik Şiir", "Dramatik Şiir",
                       "Satirik Şiir"};

// Only the first UTF-16 unit goes through tr::upper and the rest is kept as is; an empty string is
// returned unchanged.
QString büyükBaşla(const QString& s) {
    return s.isEmpty() ? s : tr::upper(QStringView(s).left(1)) + s.mid(1);
}

}  // namespace

// The poet count is raised to at least 1, so aralık(0, şairSayısı_ - 1) in sonraki always has a
// range to draw from. The seed becomes the whole random state.
ŞiirÜretici::ŞiirÜretici(int şairSayısı, quint64 tohum)
    : şairSayısı_(qMax(1, şairSayısı)), durum_(tohum) {}

// splitmix64: small, fast and the same on every platform and library.
quint64 ŞiirÜretici::sayı() {
    // Each call advances the state by a fixed constant, then mixes it with xor-shifts and
    // multiplications. The output depends only on the state, so a seed fixes the whole sequence of
    // poems.
    quint64 z = (durum_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Requires enAz ≤ enÇok. The raw number is reduced modulo the range size: aralık(3, 8) has size 6
// and gives 3 + (x mod 6), that is 3 to 8.
int ŞiirÜretici::aralık(int enAz, int enÇok) { return enAz + int(sayı() % quint64(enÇok - enAz + 1)); }

// olasılık(15) holds for draws 1 to 15 out of 1 to 100. A chance of 0 is never true and 100 always
// is.
bool ŞiirÜretici::olasılık(int yüzde) { return aralık(1, 100) <= yüzde; }

QString ŞiirÜretici::kelime() { return QString::fromUtf8(kKelimeler[size_t(aralık(0, kKelimeler.size() - 1))]); }

QString ŞiirÜretici::şairAdı(int i) const {
    // Distinct (first name, surname, second surname) triples for distinct i;
    // the stride scatters neighbouring numbers over different names.
    const quint64 n = kAdlar.size(), m = kSoyadlar.size();
    // 2304 = 2^8·3^2 and 7919 is odd and not a multiple of 3, so i·7919 mod 2304 gives each pair
    // once for i from 0 to 2303. k mod 48 picks the first name and k / 48 the surname. For
    // example, i = 1 gives k = 1007, first name 47 and surname 20, Ercan Güneş, while i = 0 gives
    // Ahmet Yılmaz.
    const quint64 k = (quint64(i) * 7919u) % (n * m);
    QString ad = QString::fromUtf8(kAdlar[k % n]) + QLatin1Char(' ') + QString::fromUtf8(kSoyadlar[k / n]);
    // From i = 2304 on, each block of 2304 adds a third name, taken from kSoyadlar by the block
    // number. For example, i = 2304 gives k = 0 and Ahmet Yılmaz Yılmaz.
    if (quint64 kat = quint64(i) / (n * m)) ad += QLatin1Char(' ') + QString::fromUtf8(kSoyadlar[(kat - 1) % m]);
    return ad;
}

QString ŞiirÜretici::dize(const QString& sonKelime) {
    // A line has 3 to 8 words, the last being the given end word, and 15 percent of lines end with
    // a comma.
    const int uzunluk = aralık(3, 8);
    QStringList kelimeler;
    for (int i = 0; i < uzunluk - 1; ++i) kelimeler << kelime();
    kelimeler << sonKelime;
    QString s = büyükBaşla(kelimeler.join(QLatin1Char(' ')));
    if (olasılık(15)) s += QLatin1Char(',');
    return s;
}

QString ŞiirÜretici::şiirMetni() {
    QStringList kıtalar;
    const int kıtaSayısı = aralık(2, 5);
    for (int k = 0; k < kıtaSayısı; ++k) {
        // About half of the stanzas rhyme their second and fourth lines.
        std::array<QString, 4> sonlar{kelime(), kelime(), kelime(), kelime()};
        if (olasılık(50)) {
            const auto& küme = kKafiyeler[size_t(aralık(0, kKafiyeler.size() - 1))];
            sonlar[1] = QString::fromUtf8(küme[size_t(aralık(0, 4))]);
            sonlar[3] = QString::fromUtf8(küme[size_t(aralık(0, 4))]);
        }
        QStringList dizeler;
        for (const QString& son : sonlar) dizeler << dize(son);
        // Lines are joined by LF and stanzas by a blank line.
        kıtalar << dizeler.join(QLatin1Char('\n'));
    }
    return kıtalar.join(QStringLiteral("\n\n"));
}

Şiir ŞiirÜretici::sonraki() {
    Şiir ş;
    // While fewer poems than poets have been made, poem n goes to poet n, so the first şairSayısı_
    // poems use every poet once. Later poems draw a poet at random.
    const int şair = üretilen_ < şairSayısı_ ? üretilen_ : aralık(0, şairSayısı_ - 1);
    ++üretilen_;
    ş.ŞairinAdı = şairAdı(şair);
    QStringList başlık;
    // Every field takes its random numbers in this fixed order. Moving or adding a draw changes
    // every later poem for the same seed.
    for (int i = aralık(1, 3); i > 0; --i) başlık << büyükBaşla(kelime());
    ş.ŞiirinAdı = başlık.join(QLatin1Char(' '));
    ş.Şiir1 = şiirMetni();
    // Picks uniformly from any of the fixed lists, whatever its size.
    auto seç = [this](const auto& liste) { return QString::fromUtf8(liste[size_t(aralık(0, int(liste.size()) - 1))]); };
    if (olasılık(60)) ş.ŞiirGrup = seç(kGruplar);
    if (olasılık(50)) ş.ŞiirTür = seç(kTürler);
    // Optional fields stay empty unless their chance hits. The year runs from 1920 to 2008 and the
    // score from 0 to 5, both stored as text.
    if (olasılık(40)) ş.ŞiirTarih = QString::number(aralık(1920, 2008));
    if (olasılık(40)) ş.ŞiirPuan = QString::number(aralık(0, 5));
    if (olasılık(30)) ş.ŞiirinKonusu = büyükBaşla(kelime());
    if (olasılık(30)) ş.ŞiirKitap = büyükBaşla(kelime() + QLatin1Char(' ') + kelime());
    // Only poems in the foreign group get a translator, named from poet numbers 0 to 999. The
    // translator may therefore share a name with a poet of the library.
    if (ş.ŞiirGrup == QLatin1String("Yabancı Şairler")) ş.ŞiirinÇevireni = şairAdı(aralık(0, 999));
    if (olasılık(10)) ş.Şiir2 = dize(kelime());
    if (olasılık(5)) ş.Şiir3 = dize(kelime());
    return ş;
}

// A negative count reserves nothing and yields an empty list.
std::vector<Şiir> şiirlerÜret(int şiirSayısı, int şairSayısı, quint64 tohum) {
    ŞiirÜretici üretici(şairSayısı, tohum);
    std::vector<Şiir> l;
    l.reserve(size_t(qMax(0, şiirSayısı)));
    for (int i = 0; i < şiirSayısı; ++i) l.push_back(üretici.sonraki());
    return l;
}

// With the same arguments this writes the same poems as şiirlerÜret, but one record at a time and
// without keeping the library in memory.
void csvÜret(QTextStream& çıktı, int şiirSayısı, int şairSayısı, quint64 tohum) {
    ŞiirÜretici üretici(şairSayısı, tohum);
    çıktı << csvBaşlığı();
    for (int i = 0; i < şiirSayısı; ++i) çıktı << csvKaydı(üretici.sonraki());
}

}  // namespace velnora::library
