// Phone numbers as users type them and servers send them: the canonical
// form, the local form for a few locales, the display form with its place
// and country tables, and the prefix lookup.
#include <QLocale>

#include "fuzzsupport.h"
#include "util/phonenumberutil.h"

using util::PhoneNumberUtil;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    PhoneNumberUtil::initTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = vxfuzz::textOf(data, size);
    const QString normal = PhoneNumberUtil::normalize(text);
    static const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::French, QLocale::Switzerland)};
    for (const QLocale &locale : locales)
        (void)PhoneNumberUtil::toLocalNumber(normal, locale);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        const auto formatted = PhoneNumberUtil::formatNumber(normal, language);
        (void)PhoneNumberUtil::formatGeoLocation(formatted);
        if (normal.startsWith(QLatin1String("00")))
            (void)PhoneNumberUtil::lookupNumber(QStringView(normal).mid(2), language);
    }
    // The canonical form is a fixed point.
    VX_FUZZ_CHECK(PhoneNumberUtil::normalize(normal) == normal);
    return 0;
}
