/*
 * Supplies the texts of a town list and turns such a text back into its town's number. A town is
 * identified by its position alone, so the order of the table carries meaning: inserting or
 * removing a name would renumber those after it. buildTownList takes the names from the given file
 * bytes or from the table, and formats both through townItemText. townIndexOfItem reverses that
 * format by reading the digits in front, which is why the two functions must change together.
 * Names may repeat: "Dunkirk" is both item 39 and item 270, and "NA" occurs three times.
 */
#include "campaign/town_names.h"

#include <cstdio>

#include "gamedata/string_file.h"

namespace zek::campaign {

// clang-format off
const std::array<std::string_view, kBuiltInTownCount> BuiltInTownNames = {
    "Aachen", "Abbeville", "Amiens", "Amsterdam", "Anklam",
    "Antwerp", "Arras", "Aschersleben", "Augsburg", "Belfort",
    "Berlin", "Bernburg", "Bethune", "Bielefeld", "Bottrop",
    "Bohlen", "Bonn", "Arnhem", "Boulogne", "Brandenburg",
    "Brux", "Bremen", "Brest", "Brunswick", "Brussels",
    "Caen", "Calais", "Cambrai", "Chartres", "Chaumont",
    "Chemnitz", "Cherbourg", "Cologne", "Creil", "Diepholz",
    "Dortmund", "Dresden", "Duisburg", "Dulmen", "Dunkirk",
    "Dusseldorf", "Emden", "Erkner", "Essen", "Bremerhaven",
    "Flushing", "Frankfurt", "Harburg", "Freiburg", "Furth",
    "Gelsenkirchen", "Ghent", "Gotha", "Darmstadt", "Ostermoor",
    "Halberstadt", "Hamburg", "Hamm", "Hannover", "Hasselt",
    "Heide", "Ijmuiden", "Ingolstadt", "Dessau", "Karlsruhe",
    "Kassel", "Kiel", "Duren", "Koblenz", "Le Touquet",
    "Konigsburg", "Kortrijk", "Laon", "La Pallice", "Le Bourget",
    "Le Havre", "Le Mans", "Leuven", "Liege", "Oschersleben",
    "Leipzig", "Lille", "Ulm", "Lispe", "Heilbronn",
    "Lorient", "Londinieres", "Ludwigshaven", "Luxembourg", "Magdeburg",
    "Mainz", "Mannheim", "Marienburg", "Martinvast", "Mechelen",
    "Metz", "Mimoyecques", "Morlaix", "Mulhouse", "Munich",
    "Munster", "Nantes", "Neinburg", "Nuremburg", "Offenburg",
    "Oranienburg", "Hagen", "Neuss", "Osnabruck", "Lutzkendorf",
    "Scholven", "Paris", "Peenumunde", "Pilsen", "Fulda",
    "Poix", "Pontoise", "St. Lo", "Regensburg", "Reims",
    "Rennes", "Rheine", "Romilly", "Rostock", "Rotterdam",
    "Roubaix", "Rouen", "Ruhland", "Saarbrucken", "Salzbergen",
    "Dieppe", "Salzgitter", "Sarreguemines", "Schweinfurt", "Siracourt",
    "Giessen", "Sottevast", "Remagen", "St. Nazaire", "St. Omer",
    "Strasbourg", "NA", "Cuxhaven", "Wurzburg", "Stralsund",
    "Stuttgart", "Tours", "Trappes", "Trier", "Troyes",
    "Tutow", "Vegesack", "Zeitz", "Villacoublay", "NA",
    "Watten", "Wesseling", "Misburg", "Wiesbaden", "Wilhelmshaven",
    "Wismar", "Wizernes", "Zwickau", "NA", "Horsham St. Faith",
    "Halesworth", "Boxted", "Debden", "Raydon", "Leiston",
    "Vitry", "Wevelghem", "Beaumont-le-Roger", "Grimbergen", "Schipol",
    "Deelen", "Woensdrecht", "Florennes", "Beauvais", "Chievres",
    "Eindhoven", "Evreux", "Cormeilles", "Guyancourt", "Rosieres",
    "Jever", "Juvincourt", "Laval", "Le Culot", "Luneburg",
    "Oldenburg", "Plantluenne", "Paderborn", "Nordhorn", "Drope",
    "Bissel", "Stade", "Parchim", "Merzhausen", "Nidda",
    "Vannes", "Altenstadt", "Brandis", "Quakenbruck", "Achmer",
    "Rotenburg", "Salzwedel", "St. Dizier", "St. Trond", "Pommssen",
    "Borkheide", "Juterbog", "Lobnitz", "Twente", "Wissant",
    "Wunstorf", "Kaltenkirchen", "Briest", "Lubeck", "Rhein-Main",
    "Ostend", "Giebelstadt", "Kirrlach", "Malmsheim", "Echterdingen",
    "Martlesham", "North Weald", "Rochford", "Northolt", "Hornchurch",
    "Gravesend", "Manston", "Biggin Hill", "Kenley", "Tangmere",
    "Eastchurch", "Detling", "Croydon", "Middle Wallop", "Hawkinge",
    "West Malling", "Duxford", "Lympne", "Westhampnett", "Hurn",
    "Ford", "Holmsley South", "Thorney Island", "Chailey", "Bodney",
    "Funtington", "Selsey", "Merston", "Newchurch", "Needs Ore Point",
    "Leipheim", "Lechfeld", "Neuburg", "Leverkusen", "Canterbury",
    "Portsmouth", "Southampton", "Brooklands", "Langley", "Ipswich",
    "Norwich", "London", "Beachy Head", "Bramley", "Trueleigh",
    "Dunkirk", "Dover", "Rye", "Pevensey", "Poling",
    "Ventnor", "Hamble", "Fairlight", "Foreness", "Kingston",
    "Weybridge", "Wisley", "Dunsfold", "Hayes", "Leavesden",
    "Radlett", "Enfield", "Luton", "Waltham Abbey", "Harwich",
    "Rochester", "Audembert", "Marquise", "Caffiers", "Alconbury",
    "Rattlesden", "Framlingham", "Knettishall", "Nuthampstead", "Chelveston",
    "Kings Cliffe", "Metfield", "Bassingbourn", "Wormingford", "Shipdham",
    "Hethel", "Great Dunmow", "Andrews Field",
};
// clang-format on

std::string townItemText(std::size_t index, std::string_view name) {
    // A 64-bit index has at most 20 digits, so 24 characters hold it with its terminator.
    char digits[24];
    // Three is a minimum width: 7 becomes "007", while 1000 keeps its four digits.
    std::snprintf(digits, sizeof digits, "%03zu", index);
    return std::string(digits) + ": " + std::string(name);
}

// Reading stops at the first character that is not a digit, so the colon ends the number and
// digits within a town's name don't count: "039: Dunkirk" runs through 0, 3 and 39.
std::optional<std::uint16_t> townIndexOfItem(std::string_view text) {
    std::uint32_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
        // Checking after each digit keeps the 32-bit sum from wrapping on a long run of digits:
        // value is at most 65535 before a step, hence at most 655359 after it. "65536" is refused
        // at its last digit, when 6553 becomes 65536.
        if (value > 0xFFFF) {
            return std::nullopt;
        }
    }
    // Without this test, an empty text or one that starts with a letter would pass for town 0,
    // which is a real entry.
    if (i == 0) {
        return std::nullopt;
    }
    // The loop has kept value within 16 bits, so the cast loses nothing.
    return static_cast<std::uint16_t>(value);
}

TownList buildTownList(const std::optional<std::string>& tarnamesBytes) {
    TownList list;
    if (tarnamesBytes) {
        auto names = gamedata::readStringFile(*tarnamesBytes, kTownNameFile);
        // A file that parses but holds no names is treated like an unreadable one, so the list
        // never comes back empty.
        if (names && !names->empty()) {
            for (std::size_t k = 0; k < names->size(); ++k) {
                list.items.push_back(townItemText(k, (*names)[k]));
            }
            // Returning here leaves message empty, which tells the caller that the file's own
            // names are in use.
            return list;
        }
        // names is tested first because error() may be asked only when there is no result. Either
        // reason is followed by the same closing sentence.
        list.message =
            (names ? std::string(kTownNameFile) + " names no town." : names.error().describe()) +
            " The built-in town names are shown instead.";
    }
    // Reached without a file as well as after a failed one; only the latter has set a message.
    for (std::size_t k = 0; k < BuiltInTownNames.size(); ++k) {
        list.items.push_back(townItemText(k, BuiltInTownNames[k]));
    }
    return list;
}

}  // namespace zek::campaign
