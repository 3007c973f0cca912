// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli archive, unarchive, account, desktop: moving a user's Velnora
// to another computer, the way back from a forgotten password, and what the
// program leaves in the user's home. The work is done by dbfiles/Archive.h,
// cipher/Accounts.h and shell/FileTypes.h.

#include "cipher/Accounts.h"
#include "cli/Command.h"
#include "cli/PasswordPrompt.h"
#include "dbfiles/Archive.h"
#include "shell/FileTypes.h"
#include "shell/SizeText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

using namespace velnora;

// Takes exactly one argument: a path, or "-" for standard output.
const cli::Komut kArşivle{
    .ad = "archive",
    .özet = "Veri/ klasörünü ve ayarları tek dosyaya yazar",
    .kullanım = {"DOSYA|-"},
    .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "file"},
    .açıklama = "Veri/ klasöründeki her şeyi (veritabanları ve yedekleri, resimler, yazı sayfası, dize ve metin "
                "dosyaları) ve ayar dosyasını (hesap, görünüm) tek bir tar dosyasına yazar. Son üye "
                "velnora-arsiv.txt her dosyanın boyutunu ve SHA-256 özetini listeler. Veritabanları SQLite'ın "
                "çevrim içi yedeğiyle kopyalanır; program açıkken de arşiv alınabilir. Dosya ya bütün yazılır ya "
                "hiç. \"-\" standart çıktıya yazar.",
    .örnekler = {"velnora-cli archive ~/velnora.tar", "velnora-cli archive - | gzip > ~/velnora.tar.gz"},
};
// Takes exactly one argument: a path, or "-" for standard input. --overwrite is its only option.
const cli::Komut kArşiviAç{
    .ad = "unarchive",
    .özet = "bir arşivi bu veri klasörüne açar",
    .kullanım = {"[--overwrite] DOSYA|-"},
    .seçenekler = {{.uzun = "--overwrite",
                    .yardım = "Var olan kütüphaneyi ve ayarları kenara koyup yerine arşivdekileri açar."}},
    .bağımsız = {.ad = "DOSYA", .enAz = 1, .enÇok = 1, .tamamla = "file"},
    .açıklama = "Arşivin her üyesini (yolu, türü, boyutu, SHA-256 özeti) bir şey değiştirmeden önce denetler; "
                "yarım, bozuk ya da klasör dışına yazmaya çalışan bir arşiv reddedilir. Var olan bir kütüphane "
                "--overwrite verilmedikçe değiştirilmez; verilince eskisi silinmez, kenara konur. Program bu veri "
                "klasöründe açıkken reddedilir. \"-\" standart girdiden okur.",
    .örnekler = {"velnora-cli unarchive ~/velnora.tar", "gunzip -c velnora.tar.gz | velnora-cli unarchive --overwrite -"},
};
// The table lists --reset as an option, and hesap itself refuses to run without it.
const cli::Komut kHesap{
    .ad = "account",
    .özet = "unutulan şifre için hesabı siler",
    .kullanım = {"--reset [--yes]"},
    .seçenekler = {{.uzun = "--reset", .yardım = "Kayıtlı hesabı siler; sonraki açılış yeni hesap ister."},
                   {.uzun = "--yes", .yardım = "Onay sormaz (betikler için)."}},
    .açıklama = "Hesap yalnız girişi korur: kilitli şiirler kendi şifreleriyle kilitli kalır. Eski şifreyle "
                "şifrelenmiş yazı sayfası silinmez, kenara konur. Terminalde onay ister.",
    .örnekler = {"velnora-cli account --reset", "velnora-cli account --reset --yes"},
};
// Without options the command registers the desktop entries; with --remove it unregisters them.
const cli::Komut kMasaüstü{
    .ad = "desktop",
    .özet = "dosya türlerini bu kullanıcı için kaydeder ya da siler",
    .kullanım = {"[--remove]"},
    .seçenekler = {{.uzun = "--remove", .yardım = "Programın bu kullanıcı için yazdığı masaüstü kayıtlarını siler."}},
    .açıklama = "Seçeneksiz: yanındaki velnora programı için belge türlerini, masaüstü girdisini, simgeyi ve "
                "şablonları kullanıcının klasörlerine yazar (sistem genelinde kurulu bir kopya için paket bunu "
                "yapar). --remove bunları siler; içine yazılmış bir şablon kullanıcınındır, bırakılır.",
    .örnekler = {"velnora-cli desktop --remove"},
};

int arşivle(cli::Context& ctx) {
    const QString hedef = ctx.args[0];
    // When cli::noLibrary answers true, the command ends with exit 1 before anything is written.
    if (cli::noLibrary(ctx)) return 1;
    dbfiles::ArşivYazımı s;
    if (hedef == QLatin1String("-")) {
        // The archive is the output: what is said goes to standard error.
        ctx.out.flush();
        QIODevice* çıktı = ctx.out.device();
        // The writer callback reports success only when the device took all n bytes; a short write
        // returns false.
        s = dbfiles::arşivYaz([çıktı](const char* v, qint64 n) { return çıktı->write(v, n) == n; });
    } else {
        s = dbfiles::arşivDosyasıYaz(hedef);
    }
    // Skipped links and special files are listed even when the archive then fails.
    for (const QString& a : s.atlananlar) ctx.err << "Atlandı (bağlantı ya da özel dosya): " << a << '\n';
    if (!s.tamam) {
        ctx.err << "Hata: " << s.hata << '\n';
        return 1;
    }
    // The success report goes to standard error, so with "-" it stays out of the archive on
    // standard output.
    ctx.err << "Arşiv yazıldı: " << (hedef == QLatin1String("-") ? QStringLiteral("standart çıktı") : hedef) << " ("
            << s.dosyaSayısı << " dosya, " << shell::BoyutYazısı(double(s.bayt)) << ")\n";
    return 0;
}

int arşiviAç(cli::Context& ctx) {
    const QStringList& a = ctx.args;
    const bool üzerine = ctx.opt.var(QStringLiteral("--overwrite"));
    QFile kaynak;
    bool açık = false;
    if (a[0] == QLatin1String("-")) {
        açık = kaynak.open(stdin, QIODevice::ReadOnly);
    } else if (QFileInfo(a[0]).isFile()) {   // a device or a pipe by name would not end
        kaynak.setFileName(a[0]);
        açık = kaynak.open(QIODevice::ReadOnly);
    }
    if (!açık) {
        ctx.err << "Hata: Arşiv dosyası açılamadı: " << a[0] << '\n';
        return 1;
    }
    // All checking and writing happens inside arşiviAç; üzerine decides whether an existing
    // library is set aside.
    const dbfiles::ArşivAçımı s = dbfiles::arşiviAç(kaynak, üzerine);
    if (s.açıldı()) {
        ctx.out << s.mesaj << '\n';
        return 0;
    }
    // An existing library without --overwrite gets a hint instead of the "Hata:" prefix, but the
    // exit code is still 1.
    if (s.hal == dbfiles::ArşivAçımı::Hal::KütüphaneVar) {
        ctx.err << s.mesaj << " (yerine arşivdekini koymak için --overwrite; eskisi silinmez, kenara konur)\n";
        return 1;
    }
    ctx.err << "Hata: " << s.mesaj << '\n';
    return 1;
}

// A yes on the terminal, or --yes; a script without --yes is refused.
bool onay(cli::Context& ctx, const QString& soru) {
    // Without a terminal on standard input no question is asked, and the answer counts as no.
    if (!cli::girdiUçbirimMi()) {
        ctx.err << "Onay için bir terminal gerekir; betikte --yes verin.\n";
        return false;
    }
    // The question goes to standard error and is flushed, so it shows before the read waits for
    // input.
    ctx.err << soru << " (e/H) ";
    ctx.err.flush();
    QTextStream girdi(stdin);
    // Only "e" or "evet", in any letter case and with spaces trimmed, count as yes. An empty line
    // or anything else declines.
    const QString cevap = girdi.readLine().trimmed().toLower();
    return cevap == QLatin1String("e") || cevap == QLatin1String("evet");
}

int hesap(cli::Context& ctx) {
    const bool evet = ctx.opt.var(QStringLiteral("--yes"));
    // --reset is checked before the prompt, so a call without it never asks anything.
    if (!ctx.opt.var(QStringLiteral("--reset"))) return ctx.kullanımHatası(QStringLiteral("--reset gerekli"));
    // --yes skips the prompt entirely; a declined prompt exits 1 with nothing changed.
    if (!evet && !onay(ctx, QStringLiteral("Kayıtlı hesap silinecek; yazı sayfası eski şifreyle açılamayacağı için kenara "
                                           "konacak. Devam edilsin mi?")))
        return 1;
    const cipher::HesapSıfırlaması s = cipher::HesabıSıfırla();
    if (!s.tamam) {
        ctx.err << "Hata: " << s.hata << '\n';
        return 1;
    }
    // Having no saved account still exits 0, since no account is the state that was asked for.
    if (!s.hesapVardı) {
        ctx.out << "Kayıtlı bir hesap yok; program açılışta yeni bir hesap oluşturmanızı ister.\n";
        return 0;
    }
    ctx.out << "Hesap silindi. Program bir sonraki açılışta yeni bir kullanıcı adı ve şifre oluşturmanızı ister.\n"
            << "Kilitli şiirler kendi şifreleriyle kilitli kalır; hesabın silinmesi onları açmaz.\n";
    // A non-empty kenaraKonanSayfa means the writing page was moved aside; the message tells how
    // to put it back.
    if (!s.kenaraKonanSayfa.isEmpty())
        ctx.out << "Yazı sayfası eski şifreyle şifreli olduğu için yeni hesapla açılamaz; silinmedi, kenara kondu: "
                << s.kenaraKonanSayfa << "\nEski şifreyi hatırlarsanız hesabı o şifreyle oluşturup dosyayı eski adıyla "
                << "(Şiir.txt) geri koyduğunuzda açılır.\n";
    // A page problem is only a warning: the account is already reset, so the exit code stays 0.
    if (!s.sayfaSorunu.isEmpty()) ctx.err << "Uyarı: " << s.sayfaSorunu << '\n';
    return 0;
}

int masaüstü(cli::Context& ctx) {
    const bool sil = ctx.opt.var(QStringLiteral("--remove"));
    if (sil) {
        const shell::DosyaTürüSilme s = shell::DosyaTürleriniSil();
        for (const QString& y : s.silinenler) ctx.out << "Silindi: " << y << '\n';
        for (const QString& y : s.kalanlar) ctx.out << "Bırakıldı (içine yazılmış): " << y << '\n';
        for (const QString& y : s.silinemeyenler) ctx.err << "Silinemedi: " << y << '\n';
        // The "nothing to remove" line appears when nothing was removed and nothing failed, even
        // if kept templates were listed.
        if (s.silinenler.isEmpty() && s.silinemeyenler.isEmpty()) ctx.out << "Silinecek bir kayıt yok.\n";
        // Only failed removals make the exit code 1.
        return s.silinemeyenler.isEmpty() ? 0 : 1;
    }
    // The window program beside this tool opens the documents.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/velnora");
    if (!QFileInfo(program).isExecutable()) {
        ctx.err << "Hata: Velnora programı bulunamadı: " << program << '\n';
        return 1;
    }
    // A system-wide installation gets no user entries and exits 0.
    if (shell::sistemeKurulu(program)) {
        ctx.out << "Velnora sistem genelinde kurulu; dosya türlerini paketi kaydediyor. Kullanıcı kaydı yazılmadı.\n";
        return 0;
    }
    const shell::DosyaTürüKaydı k = shell::DosyaTürleriniKaydet(program);
    for (const QString& y : k.yazılanlar) ctx.out << "Yazıldı: " << y << '\n';
    // An empty written list means every entry was already in place.
    if (k.yazılanlar.isEmpty()) ctx.out << "Kayıtlar zaten yerinde.\n";
    return 0;
}

}  // namespace

// Each registration pairs a command table with its handler.
VELNORA_CLI_COMMAND(kArşivle, arşivle);
VELNORA_CLI_COMMAND(kArşiviAç, arşiviAç);
VELNORA_CLI_COMMAND(kHesap, hesap);
VELNORA_CLI_COMMAND(kMasaüstü, masaüstü);
