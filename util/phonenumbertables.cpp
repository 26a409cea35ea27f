/*
 * Holds the fixed tables that tie telephone prefixes to territories and names, and serves them as
 * hash tables and sets. Constant row arrays are the source, and each accessor copies its rows into
 * a function-local static on the first call and returns a reference to it from then on. A
 * namespace-scope constant triggers all the accessors at program start through initTables. Calling
 * code 1 has no entry among the country names, because its numbers are told apart by the
 * three-digit area code in separate tables. The tables do not change once built, and names stay
 * untranslated in them.
 */
#include <QCoreApplication>

#include "util/phonenumberutil.h"

namespace util {

namespace {

// A plain pair of literal pointers, so the row arrays are constant data, ready before any
// constructor or other start-up code runs. The table building at start-up relies on that. Members
// that need a constructor, such as QString, would add start-up work for each row and make the
// arrays depend on initialisation order.
struct TextRow
{
    // ASCII only: capital letters for a territory, digits for a calling or area code. That is why
    // converting it with fromLatin1 loses nothing.
    const char *key;
    // Digits in territoryRows, but an English name in the other two arrays of rows. The name is at
    // the same time the source text for translation, so changing it, even by one space, parts it
    // from its existing translations.
    const char *value;
};

// Each value is the calling code with two zeros in front, so DE has "0049", while countryRows has
// the bare "49" as its key. To go from a territory to a name, the zeros must come off first.
// Several territories share a code: AU, CC and CX all have "0061", and RU and KZ both have "007".
// The table therefore cannot be turned round to find one territory for a code. Keep each key to
// one row, since a second one would silently replace the first when the table is built.
const TextRow territoryRows[] = {
        {"AD", "00376"}, {"AE", "00971"}, {"AF", "0093"},  {"AG", "001"},   {"AI", "001"},   {"AL", "00355"},
        {"AM", "00374"}, {"AN", "00599"}, {"AO", "00244"}, {"AQ", "00672"}, {"AR", "0054"},  {"AS", "001"},
        {"AT", "0043"},  {"AU", "0061"},  {"AW", "00297"}, {"AZ", "00994"}, {"BA", "00387"}, {"BB", "001"},
        {"BD", "00880"}, {"BE", "0032"},  {"BF", "00226"}, {"BG", "00359"}, {"BH", "00973"}, {"BI", "00257"},
        {"BJ", "00229"}, {"BL", "00590"}, {"BM", "001"},   {"BN", "00673"}, {"BO", "00591"}, {"BR", "0055"},
        {"BS", "001"},   {"BT", "00975"}, {"BW", "00267"}, {"BY", "00375"}, {"BZ", "00501"}, {"CA", "001"},
        {"CC", "0061"},  {"CD", "00243"}, {"CF", "00236"}, {"CG", "00242"}, {"CH", "0041"},  {"CI", "00225"},
        {"CK", "00682"}, {"CL", "0056"},  {"CM", "00237"}, {"CN", "0086"},  {"CO", "0057"},  {"CR", "00506"},
        {"CU", "0053"},  {"CV", "00238"}, {"CW", "00599"}, {"CX", "0061"},  {"CY", "00357"}, {"CZ", "00420"},
        {"DE", "0049"},  {"DJ", "00253"}, {"DK", "0045"},  {"DM", "001"},   {"DO", "001"},   {"DZ", "00213"},
        {"EC", "00593"}, {"EE", "00372"}, {"EG", "0020"},  {"EH", "00212"}, {"ER", "00291"}, {"ES", "0034"},
        {"ET", "00251"}, {"FI", "00358"}, {"FJ", "00679"}, {"FK", "00500"}, {"FM", "00691"}, {"FO", "00298"},
        {"FR", "0033"},  {"GA", "00241"}, {"GB", "0044"},  {"GD", "001"},   {"GE", "00995"}, {"GG", "0044"},
        {"GH", "00233"}, {"GI", "00350"}, {"GL", "00299"}, {"GM", "00220"}, {"GN", "00224"}, {"GQ", "00240"},
        {"GR", "0030"},  {"GT", "00502"}, {"GU", "001"},   {"GW", "00245"}, {"GY", "00592"}, {"HK", "00852"},
        {"HN", "00504"}, {"HR", "00385"}, {"HT", "00509"}, {"HU", "0036"},  {"ID", "0062"},  {"IE", "00353"},
        {"IL", "00972"}, {"IM", "0044"},  {"IN", "0091"},  {"IO", "00246"}, {"IQ", "00964"}, {"IR", "0098"},
        {"IS", "00354"}, {"IT", "0039"},  {"JE", "0044"},  {"JM", "001"},   {"JO", "00962"}, {"JP", "0081"},
        {"KE", "00254"}, {"KG", "00996"}, {"KH", "00855"}, {"KI", "00686"}, {"KM", "00269"}, {"KN", "001"},
        {"KP", "00850"}, {"KR", "0082"},  {"KW", "00965"}, {"KY", "001"},   {"KZ", "007"},   {"LA", "00856"},
        {"LB", "00961"}, {"LC", "001"},   {"LI", "00423"}, {"LK", "0094"},  {"LR", "00231"}, {"LS", "00266"},
        {"LT", "00370"}, {"LU", "00352"}, {"LV", "00371"}, {"LY", "00218"}, {"MA", "00212"}, {"MC", "00377"},
        {"MD", "00373"}, {"ME", "00382"}, {"MF", "001"},   {"MG", "00261"}, {"MH", "00692"}, {"MK", "00389"},
        {"ML", "00223"}, {"MM", "0095"},  {"MN", "00976"}, {"MO", "00853"}, {"MP", "001"},   {"MR", "00222"},
        {"MS", "001"},   {"MT", "00356"}, {"MU", "00230"}, {"MV", "00960"}, {"MW", "00265"}, {"MX", "0052"},
        {"MY", "0060"},  {"MZ", "00258"}, {"NA", "00264"}, {"NC", "00687"}, {"NE", "00227"}, {"NG", "00234"},
        {"NI", "00505"}, {"NL", "0031"},  {"NO", "0047"},  {"NP", "00977"}, {"NR", "00674"}, {"NU", "00683"},
        {"NZ", "0064"},  {"OM", "00968"}, {"PA", "00507"}, {"PE", "0051"},  {"PF", "00689"}, {"PG", "00675"},
        {"PH", "0063"},  {"PK", "0092"},  {"PL", "0048"},  {"PM", "00508"}, {"PN", "0064"},  {"PR", "001"},
        {"PS", "00970"}, {"PT", "00351"}, {"PW", "00680"}, {"PY", "00595"}, {"QA", "00974"}, {"RE", "00262"},
        {"RO", "0040"},  {"RS", "00381"}, {"RU", "007"},   {"RW", "00250"}, {"SA", "00966"}, {"SB", "00677"},
        {"SC", "00248"}, {"SD", "00249"}, {"SE", "0046"},  {"SG", "0065"},  {"SH", "00290"}, {"SI", "00386"},
        {"SJ", "0047"},  {"SK", "00421"}, {"SL", "00232"}, {"SM", "00378"}, {"SN", "00221"}, {"SO", "00252"},
        {"SR", "00597"}, {"SS", "00211"}, {"ST", "00239"}, {"SV", "00503"}, {"SX", "001"},   {"SY", "00963"},
        {"SZ", "00268"}, {"TC", "001"},   {"TD", "00235"}, {"TG", "00228"}, {"TH", "0066"},  {"TJ", "00992"},
        {"TK", "00690"}, {"TL", "00670"}, {"TM", "00993"}, {"TN", "00216"}, {"TO", "00676"}, {"TR", "0090"},
        {"TT", "001"},   {"TV", "00688"}, {"TW", "00886"}, {"TZ", "00255"}, {"UA", "00380"}, {"UG", "00256"},
        {"US", "001"},   {"UY", "00598"}, {"UZ", "00998"}, {"VA", "0039"},  {"VC", "001"},   {"VE", "0058"},
        {"VG", "001"},   {"VI", "001"},   {"VN", "0084"},  {"VU", "00678"}, {"WF", "00681"}, {"WS", "00685"},
        {"XK", "00383"}, {"YE", "00967"}, {"YT", "00262"}, {"ZA", "0027"},  {"ZM", "00260"}, {"ZW", "00263"},
};

// Codes that several territories share keep the first name entered.
const TextRow countryRows[] = {
        {"93", QT_TRANSLATE_NOOP("country-name-by-prefix", "Afghanistan")},
        {"355", QT_TRANSLATE_NOOP("country-name-by-prefix", "Albania")},
        {"213", QT_TRANSLATE_NOOP("country-name-by-prefix", "Algeria")},
        {"376", QT_TRANSLATE_NOOP("country-name-by-prefix", "Andorra")},
        {"244", QT_TRANSLATE_NOOP("country-name-by-prefix", "Angola")},
        {"672", QT_TRANSLATE_NOOP("country-name-by-prefix", "Antarctica")},
        {"54", QT_TRANSLATE_NOOP("country-name-by-prefix", "Argentina")},
        {"374", QT_TRANSLATE_NOOP("country-name-by-prefix", "Armenia")},
        {"297", QT_TRANSLATE_NOOP("country-name-by-prefix", "Aruba")},
        {"61", QT_TRANSLATE_NOOP("country-name-by-prefix", "Australia")},
        {"43", QT_TRANSLATE_NOOP("country-name-by-prefix", "Austria")},
        {"994", QT_TRANSLATE_NOOP("country-name-by-prefix", "Azerbaijan")},
        {"973", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bahrain")},
        {"880", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bangladesh")},
        {"375", QT_TRANSLATE_NOOP("country-name-by-prefix", "Belarus")},
        {"32", QT_TRANSLATE_NOOP("country-name-by-prefix", "Belgium")},
        {"501", QT_TRANSLATE_NOOP("country-name-by-prefix", "Belize")},
        {"229", QT_TRANSLATE_NOOP("country-name-by-prefix", "Benin")},
        {"975", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bhutan")},
        {"591", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bolivia")},
        {"387", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bosnia and Herzegovina")},
        {"267", QT_TRANSLATE_NOOP("country-name-by-prefix", "Botswana")},
        {"55", QT_TRANSLATE_NOOP("country-name-by-prefix", "Brazil")},
        {"246", QT_TRANSLATE_NOOP("country-name-by-prefix", "British Indian Ocean Territory")},
        {"673", QT_TRANSLATE_NOOP("country-name-by-prefix", "Brunei")},
        {"359", QT_TRANSLATE_NOOP("country-name-by-prefix", "Bulgaria")},
        {"226", QT_TRANSLATE_NOOP("country-name-by-prefix", "Burkina Faso")},
        {"257", QT_TRANSLATE_NOOP("country-name-by-prefix", "Burundi")},
        {"855", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cambodia")},
        {"237", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cameroon")},
        {"238", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cape Verde")},
        {"236", QT_TRANSLATE_NOOP("country-name-by-prefix", "Central African Republic")},
        {"235", QT_TRANSLATE_NOOP("country-name-by-prefix", "Chad")},
        {"56", QT_TRANSLATE_NOOP("country-name-by-prefix", "Chile")},
        {"86", QT_TRANSLATE_NOOP("country-name-by-prefix", "China")},
        {"61", QT_TRANSLATE_NOOP("country-name-by-prefix", "Christmas Island")},
        {"61", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cocos Islands")},
        {"57", QT_TRANSLATE_NOOP("country-name-by-prefix", "Colombia")},
        {"269", QT_TRANSLATE_NOOP("country-name-by-prefix", "Comoros")},
        {"682", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cook Islands")},
        {"506", QT_TRANSLATE_NOOP("country-name-by-prefix", "Costa Rica")},
        {"385", QT_TRANSLATE_NOOP("country-name-by-prefix", "Croatia")},
        {"53", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cuba")},
        {"599", QT_TRANSLATE_NOOP("country-name-by-prefix", "Curacao")},
        {"357", QT_TRANSLATE_NOOP("country-name-by-prefix", "Cyprus")},
        {"420", QT_TRANSLATE_NOOP("country-name-by-prefix", "Czech Republic")},
        {"243", QT_TRANSLATE_NOOP("country-name-by-prefix", "Democratic Republic of the Congo")},
        {"45", QT_TRANSLATE_NOOP("country-name-by-prefix", "Denmark")},
        {"253", QT_TRANSLATE_NOOP("country-name-by-prefix", "Djibouti")},
        {"670", QT_TRANSLATE_NOOP("country-name-by-prefix", "East Timor")},
        {"593", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ecuador")},
        {"20", QT_TRANSLATE_NOOP("country-name-by-prefix", "Egypt")},
        {"503", QT_TRANSLATE_NOOP("country-name-by-prefix", "El Salvador")},
        {"240", QT_TRANSLATE_NOOP("country-name-by-prefix", "Equatorial Guinea")},
        {"291", QT_TRANSLATE_NOOP("country-name-by-prefix", "Eritrea")},
        {"372", QT_TRANSLATE_NOOP("country-name-by-prefix", "Estonia")},
        {"251", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ethiopia")},
        {"500", QT_TRANSLATE_NOOP("country-name-by-prefix", "Falkland Islands")},
        {"298", QT_TRANSLATE_NOOP("country-name-by-prefix", "Faroe Islands")},
        {"679", QT_TRANSLATE_NOOP("country-name-by-prefix", "Fiji")},
        {"358", QT_TRANSLATE_NOOP("country-name-by-prefix", "Finland")},
        {"33", QT_TRANSLATE_NOOP("country-name-by-prefix", "France")},
        {"689", QT_TRANSLATE_NOOP("country-name-by-prefix", "French Polynesia")},
        {"241", QT_TRANSLATE_NOOP("country-name-by-prefix", "Gabon")},
        {"220", QT_TRANSLATE_NOOP("country-name-by-prefix", "Gambia")},
        {"995", QT_TRANSLATE_NOOP("country-name-by-prefix", "Georgia")},
        {"49", QT_TRANSLATE_NOOP("country-name-by-prefix", "Germany")},
        {"233", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ghana")},
        {"350", QT_TRANSLATE_NOOP("country-name-by-prefix", "Gibraltar")},
        {"30", QT_TRANSLATE_NOOP("country-name-by-prefix", "Greece")},
        {"299", QT_TRANSLATE_NOOP("country-name-by-prefix", "Greenland")},
        {"502", QT_TRANSLATE_NOOP("country-name-by-prefix", "Guatemala")},
        {"441481", QT_TRANSLATE_NOOP("country-name-by-prefix", "Guernsey")},
        {"224", QT_TRANSLATE_NOOP("country-name-by-prefix", "Guinea")},
        {"245", QT_TRANSLATE_NOOP("country-name-by-prefix", "Guinea-Bissau")},
        {"592", QT_TRANSLATE_NOOP("country-name-by-prefix", "Guyana")},
        {"509", QT_TRANSLATE_NOOP("country-name-by-prefix", "Haiti")},
        {"504", QT_TRANSLATE_NOOP("country-name-by-prefix", "Honduras")},
        {"852", QT_TRANSLATE_NOOP("country-name-by-prefix", "Hong Kong")},
        {"36", QT_TRANSLATE_NOOP("country-name-by-prefix", "Hungary")},
        {"354", QT_TRANSLATE_NOOP("country-name-by-prefix", "Iceland")},
        {"91", QT_TRANSLATE_NOOP("country-name-by-prefix", "India")},
        {"62", QT_TRANSLATE_NOOP("country-name-by-prefix", "Indonesia")},
        {"98", QT_TRANSLATE_NOOP("country-name-by-prefix", "Iran")},
        {"964", QT_TRANSLATE_NOOP("country-name-by-prefix", "Iraq")},
        {"353", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ireland")},
        {"441624", QT_TRANSLATE_NOOP("country-name-by-prefix", "Isle of Man")},
        {"972", QT_TRANSLATE_NOOP("country-name-by-prefix", "Israel")},
        {"39", QT_TRANSLATE_NOOP("country-name-by-prefix", "Italy")},
        {"225", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ivory Coast")},
        {"81", QT_TRANSLATE_NOOP("country-name-by-prefix", "Japan")},
        {"441534", QT_TRANSLATE_NOOP("country-name-by-prefix", "Jersey")},
        {"962", QT_TRANSLATE_NOOP("country-name-by-prefix", "Jordan")},
        {"254", QT_TRANSLATE_NOOP("country-name-by-prefix", "Kenya")},
        {"686", QT_TRANSLATE_NOOP("country-name-by-prefix", "Kiribati")},
        {"383", QT_TRANSLATE_NOOP("country-name-by-prefix", "Kosovo")},
        {"965", QT_TRANSLATE_NOOP("country-name-by-prefix", "Kuwait")},
        {"996", QT_TRANSLATE_NOOP("country-name-by-prefix", "Kyrgyzstan")},
        {"856", QT_TRANSLATE_NOOP("country-name-by-prefix", "Laos")},
        {"371", QT_TRANSLATE_NOOP("country-name-by-prefix", "Latvia")},
        {"961", QT_TRANSLATE_NOOP("country-name-by-prefix", "Lebanon")},
        {"266", QT_TRANSLATE_NOOP("country-name-by-prefix", "Lesotho")},
        {"231", QT_TRANSLATE_NOOP("country-name-by-prefix", "Liberia")},
        {"218", QT_TRANSLATE_NOOP("country-name-by-prefix", "Libya")},
        {"423", QT_TRANSLATE_NOOP("country-name-by-prefix", "Liechtenstein")},
        {"370", QT_TRANSLATE_NOOP("country-name-by-prefix", "Lithuania")},
        {"352", QT_TRANSLATE_NOOP("country-name-by-prefix", "Luxembourg")},
        {"853", QT_TRANSLATE_NOOP("country-name-by-prefix", "Macau")},
        {"389", QT_TRANSLATE_NOOP("country-name-by-prefix", "Macedonia")},
        {"261", QT_TRANSLATE_NOOP("country-name-by-prefix", "Madagascar")},
        {"265", QT_TRANSLATE_NOOP("country-name-by-prefix", "Malawi")},
        {"60", QT_TRANSLATE_NOOP("country-name-by-prefix", "Malaysia")},
        {"960", QT_TRANSLATE_NOOP("country-name-by-prefix", "Maldives")},
        {"223", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mali")},
        {"356", QT_TRANSLATE_NOOP("country-name-by-prefix", "Malta")},
        {"692", QT_TRANSLATE_NOOP("country-name-by-prefix", "Marshall Islands")},
        {"222", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mauritania")},
        {"230", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mauritius")},
        {"262", QT_TRANSLATE_NOOP("country-name-by-prefix", "Reunion")},
        {"262", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mayotte")},
        {"52", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mexico")},
        {"691", QT_TRANSLATE_NOOP("country-name-by-prefix", "Micronesia")},
        {"373", QT_TRANSLATE_NOOP("country-name-by-prefix", "Moldova")},
        {"377", QT_TRANSLATE_NOOP("country-name-by-prefix", "Monaco")},
        {"976", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mongolia")},
        {"382", QT_TRANSLATE_NOOP("country-name-by-prefix", "Montenegro")},
        {"212", QT_TRANSLATE_NOOP("country-name-by-prefix", "Morocco")},
        {"258", QT_TRANSLATE_NOOP("country-name-by-prefix", "Mozambique")},
        {"95", QT_TRANSLATE_NOOP("country-name-by-prefix", "Myanmar")},
        {"264", QT_TRANSLATE_NOOP("country-name-by-prefix", "Namibia")},
        {"674", QT_TRANSLATE_NOOP("country-name-by-prefix", "Nauru")},
        {"977", QT_TRANSLATE_NOOP("country-name-by-prefix", "Nepal")},
        {"31", QT_TRANSLATE_NOOP("country-name-by-prefix", "Netherlands")},
        {"599", QT_TRANSLATE_NOOP("country-name-by-prefix", "Netherlands Antilles")},
        {"687", QT_TRANSLATE_NOOP("country-name-by-prefix", "New Caledonia")},
        {"64", QT_TRANSLATE_NOOP("country-name-by-prefix", "New Zealand")},
        {"505", QT_TRANSLATE_NOOP("country-name-by-prefix", "Nicaragua")},
        {"227", QT_TRANSLATE_NOOP("country-name-by-prefix", "Niger")},
        {"234", QT_TRANSLATE_NOOP("country-name-by-prefix", "Nigeria")},
        {"683", QT_TRANSLATE_NOOP("country-name-by-prefix", "Niue")},
        {"850", QT_TRANSLATE_NOOP("country-name-by-prefix", "North Korea")},
        {"47", QT_TRANSLATE_NOOP("country-name-by-prefix", "Norway")},
        {"968", QT_TRANSLATE_NOOP("country-name-by-prefix", "Oman")},
        {"92", QT_TRANSLATE_NOOP("country-name-by-prefix", "Pakistan")},
        {"680", QT_TRANSLATE_NOOP("country-name-by-prefix", "Palau")},
        {"970", QT_TRANSLATE_NOOP("country-name-by-prefix", "Palestine")},
        {"507", QT_TRANSLATE_NOOP("country-name-by-prefix", "Panama")},
        {"675", QT_TRANSLATE_NOOP("country-name-by-prefix", "Papua New Guinea")},
        {"595", QT_TRANSLATE_NOOP("country-name-by-prefix", "Paraguay")},
        {"51", QT_TRANSLATE_NOOP("country-name-by-prefix", "Peru")},
        {"63", QT_TRANSLATE_NOOP("country-name-by-prefix", "Philippines")},
        {"64", QT_TRANSLATE_NOOP("country-name-by-prefix", "Pitcairn")},
        {"48", QT_TRANSLATE_NOOP("country-name-by-prefix", "Poland")},
        {"351", QT_TRANSLATE_NOOP("country-name-by-prefix", "Portugal")},
        {"974", QT_TRANSLATE_NOOP("country-name-by-prefix", "Qatar")},
        {"242", QT_TRANSLATE_NOOP("country-name-by-prefix", "Republic of the Congo")},
        {"40", QT_TRANSLATE_NOOP("country-name-by-prefix", "Romania")},
        {"250", QT_TRANSLATE_NOOP("country-name-by-prefix", "Rwanda")},
        {"590", QT_TRANSLATE_NOOP("country-name-by-prefix", "Saint Barthelemy")},
        {"290", QT_TRANSLATE_NOOP("country-name-by-prefix", "Saint Helena")},
        {"508", QT_TRANSLATE_NOOP("country-name-by-prefix", "Saint Pierre and Miquelon")},
        {"685", QT_TRANSLATE_NOOP("country-name-by-prefix", "Samoa")},
        {"378", QT_TRANSLATE_NOOP("country-name-by-prefix", "San Marino")},
        {"239", QT_TRANSLATE_NOOP("country-name-by-prefix", "Sao Tome and Principe")},
        {"966", QT_TRANSLATE_NOOP("country-name-by-prefix", "Saudi Arabia")},
        {"221", QT_TRANSLATE_NOOP("country-name-by-prefix", "Senegal")},
        {"381", QT_TRANSLATE_NOOP("country-name-by-prefix", "Serbia")},
        {"248", QT_TRANSLATE_NOOP("country-name-by-prefix", "Seychelles")},
        {"232", QT_TRANSLATE_NOOP("country-name-by-prefix", "Sierra Leone")},
        {"65", QT_TRANSLATE_NOOP("country-name-by-prefix", "Singapore")},
        {"421", QT_TRANSLATE_NOOP("country-name-by-prefix", "Slovakia")},
        {"386", QT_TRANSLATE_NOOP("country-name-by-prefix", "Slovenia")},
        {"677", QT_TRANSLATE_NOOP("country-name-by-prefix", "Solomon Islands")},
        {"252", QT_TRANSLATE_NOOP("country-name-by-prefix", "Somalia")},
        {"27", QT_TRANSLATE_NOOP("country-name-by-prefix", "South Africa")},
        {"82", QT_TRANSLATE_NOOP("country-name-by-prefix", "South Korea")},
        {"211", QT_TRANSLATE_NOOP("country-name-by-prefix", "South Sudan")},
        {"34", QT_TRANSLATE_NOOP("country-name-by-prefix", "Spain")},
        {"94", QT_TRANSLATE_NOOP("country-name-by-prefix", "Sri Lanka")},
        {"249", QT_TRANSLATE_NOOP("country-name-by-prefix", "Sudan")},
        {"597", QT_TRANSLATE_NOOP("country-name-by-prefix", "Suriname")},
        {"47", QT_TRANSLATE_NOOP("country-name-by-prefix", "Svalbard and Jan Mayen")},
        {"268", QT_TRANSLATE_NOOP("country-name-by-prefix", "Swaziland")},
        {"46", QT_TRANSLATE_NOOP("country-name-by-prefix", "Sweden")},
        {"41", QT_TRANSLATE_NOOP("country-name-by-prefix", "Switzerland")},
        {"963", QT_TRANSLATE_NOOP("country-name-by-prefix", "Syria")},
        {"886", QT_TRANSLATE_NOOP("country-name-by-prefix", "Taiwan")},
        {"992", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tajikistan")},
        {"255", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tanzania")},
        {"66", QT_TRANSLATE_NOOP("country-name-by-prefix", "Thailand")},
        {"228", QT_TRANSLATE_NOOP("country-name-by-prefix", "Togo")},
        {"690", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tokelau")},
        {"676", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tonga")},
        {"216", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tunisia")},
        {"90", QT_TRANSLATE_NOOP("country-name-by-prefix", "Turkey")},
        {"993", QT_TRANSLATE_NOOP("country-name-by-prefix", "Turkmenistan")},
        {"688", QT_TRANSLATE_NOOP("country-name-by-prefix", "Tuvalu")},
        {"256", QT_TRANSLATE_NOOP("country-name-by-prefix", "Uganda")},
        {"380", QT_TRANSLATE_NOOP("country-name-by-prefix", "Ukraine")},
        {"971", QT_TRANSLATE_NOOP("country-name-by-prefix", "United Arab Emirates")},
        {"44", QT_TRANSLATE_NOOP("country-name-by-prefix", "United Kingdom")},
        {"598", QT_TRANSLATE_NOOP("country-name-by-prefix", "Uruguay")},
        {"998", QT_TRANSLATE_NOOP("country-name-by-prefix", "Uzbekistan")},
        {"678", QT_TRANSLATE_NOOP("country-name-by-prefix", "Vanuatu")},
        {"379", QT_TRANSLATE_NOOP("country-name-by-prefix", "Vatican")},
        {"58", QT_TRANSLATE_NOOP("country-name-by-prefix", "Venezuela")},
        {"84", QT_TRANSLATE_NOOP("country-name-by-prefix", "Vietnam")},
        {"681", QT_TRANSLATE_NOOP("country-name-by-prefix", "Wallis and Futuna")},
        {"212", QT_TRANSLATE_NOOP("country-name-by-prefix", "Western Sahara")},
        {"967", QT_TRANSLATE_NOOP("country-name-by-prefix", "Yemen")},
        {"260", QT_TRANSLATE_NOOP("country-name-by-prefix", "Zambia")},
        {"263", QT_TRANSLATE_NOOP("country-name-by-prefix", "Zimbabwe")},
};

// Area codes under calling code 1 that count as Canadian. They are the three digits after the 1,
// without it: a number starting 1416 is looked up as "416". No code here occurs in usRows or
// nanpRows as well, so a caller may ask the three tables in any order. Keep it so when adding a
// code, or the answer will depend on which table is asked first.
const char *const canadaRows[] = {
        "204", "226", "236", "249", "250", "257", "263", "273", "289", "306", "343", "354", "365", "367", "368", "382",
        "387", "403", "416", "418", "428", "431", "437", "438", "450", "460", "468", "474", "487", "506", "514", "519",
        "537", "548", "568", "579", "581", "584", "587", "604", "613", "639", "647", "672", "683", "705", "709", "742",
        "753", "778", "780", "782", "807", "819", "825", "851", "867", "871", "873", "879", "902", "905", "942",
};

// The United States counterpart, with the same three-digit form. The codes stand in ascending
// order for the reader only, as the set built from them keeps no order and drops repeats without
// notice. A code may be in none of the three area code tables, as "800" is, so a caller needs an
// answer for a miss. Not being Canadian does not make a code one of these.
const char *const usRows[] = {
        "201", "202", "203", "205", "206", "207", "208", "209", "210", "212", "213", "214", "215", "216", "217", "218",
        "219", "220", "223", "224", "225", "227", "228", "229", "231", "234", "239", "240", "248", "251", "252", "253",
        "254", "256", "260", "262", "267", "269", "270", "272", "274", "276", "281", "283", "301", "302", "303", "304",
        "305", "307", "308", "309", "310", "312", "313", "314", "315", "316", "317", "318", "319", "320", "321", "323",
        "325", "327", "330", "331", "332", "334", "336", "337", "339", "341", "346", "347", "351", "352", "353", "360",
        "361", "364", "369", "380", "385", "386", "401", "402", "404", "405", "406", "407", "408", "409", "410", "412",
        "413", "414", "415", "417", "419", "423", "424", "425", "430", "432", "434", "435", "440", "442", "443", "447",
        "458", "463", "464", "469", "470", "475", "478", "479", "480", "484", "501", "502", "503", "504", "505", "507",
        "508", "509", "510", "512", "513", "515", "516", "517", "518", "520", "530", "531", "534", "540", "541", "551",
        "557", "559", "561", "562", "563", "564", "567", "570", "571", "573", "574", "575", "580", "582", "585", "586",
        "601", "602", "603", "605", "606", "607", "608", "609", "610", "612", "614", "615", "616", "617", "618", "619",
        "620", "623", "626", "627", "628", "629", "630", "631", "636", "641", "646", "650", "651", "657", "659", "660",
        "661", "662", "667", "669", "678", "679", "680", "681", "682", "689", "701", "702", "703", "704", "706", "707",
        "708", "712", "713", "714", "715", "716", "717", "718", "719", "720", "724", "725", "726", "727", "730", "731",
        "732", "734", "737", "740", "743", "747", "754", "757", "760", "762", "763", "764", "765", "769", "770", "772",
        "773", "774", "775", "779", "781", "785", "786", "801", "802", "803", "804", "805", "806", "808", "810", "812",
        "813", "814", "815", "816", "817", "818", "828", "830", "831", "832", "835", "838", "843", "845", "847", "848",
        "850", "854", "856", "857", "858", "859", "860", "862", "863", "864", "865", "870", "872", "878", "901", "903",
        "904", "906", "907", "908", "909", "910", "912", "913", "914", "915", "916", "917", "918", "919", "920", "925",
        "928", "929", "930", "931", "934", "935", "936", "937", "938", "940", "941", "943", "947", "949", "951", "952",
        "954", "956", "959", "970", "971", "972", "973", "975", "978", "979", "980", "984", "985", "986", "989",
};

// Places under calling code 1 that have a name of their own. Several codes may lead to one name:
// 809, 829 and 849 give the same text, as do 787 and 939. Some names hold letters outside ASCII,
// so a caller that makes a QString of one must read it as UTF-8, not with the fromLatin1 used for
// the keys. The translation context is "nanp-prefixes" here, unlike that of countryRows, and a
// lookup under the wrong context finds no translation.
const TextRow nanpRows[] = {
        {"340", QT_TRANSLATE_NOOP("nanp-prefixes", "United States Virgin Islands")},
        {"684", QT_TRANSLATE_NOOP("nanp-prefixes", "American Samoa")},
        {"264", QT_TRANSLATE_NOOP("nanp-prefixes", "Anguilla")},
        {"268", QT_TRANSLATE_NOOP("nanp-prefixes", "Antigua and Barbuda ")},
        {"242", QT_TRANSLATE_NOOP("nanp-prefixes", "The Commonwealth of The Bahamas")},
        {"246", QT_TRANSLATE_NOOP("nanp-prefixes", "Barbados")},
        {"441", QT_TRANSLATE_NOOP("nanp-prefixes", "Bermuda")},
        {"284", QT_TRANSLATE_NOOP("nanp-prefixes", "British Virgin Islands")},
        {"767", QT_TRANSLATE_NOOP("nanp-prefixes", "Commonwealth of Dominica")},
        {"809", QT_TRANSLATE_NOOP("nanp-prefixes", "República Dominicana")},
        {"829", QT_TRANSLATE_NOOP("nanp-prefixes", "República Dominicana")},
        {"849", QT_TRANSLATE_NOOP("nanp-prefixes", "República Dominicana")},
        {"473", QT_TRANSLATE_NOOP("nanp-prefixes", "State of Grenada")},
        {"671", QT_TRANSLATE_NOOP("nanp-prefixes", "Guam")},
        {"876", QT_TRANSLATE_NOOP("nanp-prefixes", "Jamaica")},
        {"345", QT_TRANSLATE_NOOP("nanp-prefixes", "Cayman Islands")},
        {"664", QT_TRANSLATE_NOOP("nanp-prefixes", "Montserrat")},
        {"670", QT_TRANSLATE_NOOP("nanp-prefixes", "Commonwealth of the Northern Mariana Islands")},
        {"787", QT_TRANSLATE_NOOP("nanp-prefixes", "Commonwealth of Puerto Rico")},
        {"939", QT_TRANSLATE_NOOP("nanp-prefixes", "Commonwealth of Puerto Rico")},
        {"721", QT_TRANSLATE_NOOP("nanp-prefixes", "Sint Maarten")},
        {"869", QT_TRANSLATE_NOOP("nanp-prefixes", "Federation of Saint Kitts and Nevis")},
        {"758", QT_TRANSLATE_NOOP("nanp-prefixes", "Saint Lucia")},
        {"784", QT_TRANSLATE_NOOP("nanp-prefixes", "Saint Vincent and the Grenadines")},
        {"868", QT_TRANSLATE_NOOP("nanp-prefixes", "Republic of Trinidad and Tobago")},
        {"649", QT_TRANSLATE_NOOP("nanp-prefixes", "Turks and Caicos Islands")},
};

// Built before main so that no caller ever pays for them on a hot path.
const bool tablesBuilt = (PhoneNumberUtil::initTables(), true);

} // namespace

// Maps a two-letter territory to its calling code with the leading "00". Keys match exactly, so
// "de" or a key with a space around it finds nothing, and QHash::value then gives an empty string.
// The result refers to the one shared table, so a caller can keep the reference for as long as the
// program runs and need not copy it.
const QHash<QString, QString> &PhoneNumberUtil::territoryPrefixes()
{
    // The lambda runs once, on the first call, and later calls skip straight to the return. The
    // language makes threads that arrive during that first call wait until the table is complete.
    // Being const afterwards, it can be read from several threads without a lock. The other
    // accessors follow the same pattern.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // Plain insert is enough because no key occurs twice in these rows. It overwrites on a
        // repeated key, so the last row would win here, contrary to the rule in countryNames.
        for (const TextRow &row : territoryRows)
            t.insert(QString::fromLatin1(row.key), QString::fromLatin1(row.value));
        return t;
    }();
    return table;
}

// Maps bare calling codes, without "00" or "+", to English names. Keys have two, three or six
// digits, and "44" is also the start of "441481", "441624" and "441534". To name a full number,
// try the longer prefixes first: one starting 441481 is Guernsey, but would come out as United
// Kingdom if "44" were tried before. There is no entry for "1" or "7", so numbers under those
// codes find nothing here.
const QHash<QString, const char *> &PhoneNumberUtil::countryNames()
{
    // The values are pointers to the literals in countryRows, which live as long as the program,
    // so nothing is allocated for them and nobody frees them. They are kept untranslated because
    // this runs before main, when no translator can be installed yet. The caller translates at the
    // time of display, with the context "country-name-by-prefix", and so follows the language then
    // in use.
    static const QHash<QString, const char *> table = [] {
        QHash<QString, const char *> t;
        // Goes through the rows in their written order, which matters for shared codes. Putting
        // Pitcairn above New Zealand, for example, would change the name shown for all numbers
        // under 64.
        for (const TextRow &row : countryRows) {
            const QString key = QString::fromLatin1(row.key);
            // QHash::insert replaces the value of a key that is already there, so without this
            // test the last row would win. Code 61 would then read Cocos Islands instead of
            // Australia, and 47 Svalbard and Jan Mayen instead of Norway. The later rows for a
            // code never reach the table, though their texts are still marked for translation.
            if (!t.contains(key))
                t.insert(key, row.value);
        }
        // Row order is lost from here on, as QHash iterates in no defined order. Code that wants a
        // sorted list of countries, or the longest matching prefix, has to sort or to probe by key
        // length itself.
        return t;
    }();
    return table;
}

// Meaningful only once calling code 1 has been established. The same three digits are often a
// country's calling code: "250" is in this set, but is also Rwanda in countryNames. Pass exactly
// the three digits, since the set compares whole strings and does no prefix matching.
const QSet<QString> &PhoneNumberUtil::canadaAreaCodes()
{
    static const QSet<QString> table = [] {
        QSet<QString> t;
        // The element type is a bare pointer, as these rows have no second column. Membership is
        // the whole answer, and the name of the country is left to the caller.
        for (const char *code : canadaRows)
            t.insert(QString::fromLatin1(code));
        return t;
    }();
    return table;
}

// As with the Canadian set, the 1 must have been seen and removed first: "212" is in this set,
// while countryNames gives Morocco for it. An empty or shortened code, such as one from a number
// still being typed, is simply not contained.
const QSet<QString> &PhoneNumberUtil::usAreaCodes()
{
    static const QSet<QString> table = [] {
        QSet<QString> t;
        for (const char *code : usRows)
            t.insert(QString::fromLatin1(code));
        return t;
    }();
    return table;
}

// Maps an area code under calling code 1 to the name of its territory. A miss through QHash::value
// yields a null pointer, not an empty text, so test it before making a string of it. The keys
// overlap with those of countryNames: "268" is Antigua and Barbuda here and Swaziland there, and
// "242" is the Bahamas here and the Republic of the Congo there. Choosing the table by the calling
// code is what keeps the two apart.
const QHash<QString, const char *> &PhoneNumberUtil::nanpTerritories()
{
    static const QHash<QString, const char *> table = [] {
        QHash<QString, const char *> t;
        // Each area code has a single row, so no first-wins test is needed. Repeated names under
        // different codes are fine, as only keys have to be unique.
        for (const TextRow &row : nanpRows)
            t.insert(QString::fromLatin1(row.key), row.value);
        return t;
    }();
    return table;
}

// Builds all five tables by calling each accessor and dropping the reference it returns. It is run
// during start-up by the constant tablesBuilt. Start-up code in another source file may run
// earlier and ask for a table first; it still gets a complete one, because the accessors build on
// demand. A further call costs next to nothing, since each table is made only once.
void PhoneNumberUtil::initTables()
{
    // The order of these calls does not matter, as no table is built from another. A new table
    // should get its call here too. Without it the table would still be right, but the first
    // caller would bear the cost of building it.
    territoryPrefixes();
    countryNames();
    canadaAreaCodes();
    usAreaCodes();
    nanpTerritories();
}

} // namespace util
