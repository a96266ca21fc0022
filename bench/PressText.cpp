/*
 * Produces the fictional text of the press-monitoring data: fixed catalogues of industries, client
 * companies and vocabularies, plus PressText methods that draw names, headlines, summaries, key
 * messages, comments and quotes from them through m_random. Headlines, summary sentences and key
 * messages come from templates whose {tags} fill() swaps for drawn values, drawing only for the
 * tags a template holds and in a fixed tag order. Every draw advances m_random, so each result
 * depends on the seed and on the exact sequence of calls before it. Editing a list, a template, a
 * probability or the tag order changes what a seed yields, which falls under the header's rule for
 * raising DatabaseGenerator::version.
 */
#include "bench/PressText.h"

namespace PressCatalogue {

// Built once on first call as a function-local static and returned by reference, so the list lives
// for the rest of the program. Positions matter: fill() indexes it by its industry argument, and
// the sector numbers in clients() point into it, with 0 for Banking and 11 for Energy and
// Utilities. fill() reads each entry's name, issues and topics.
const QList<Industry>& industries() {
    static const QList<Industry> list{
        {"Banking",
         {"Interest rates", "Non-performing loans", "Digital banking", "Financial inclusion",
          "Bank consolidation", "Cyber security"},
         {"Savings", "Credit cards", "Mortgages", "SME loans", "Digital banking"},
         {"digital banking services", "mortgage lending", "its loan growth target",
          "branch network", "credit card rates", "SME credit programme", "mobile banking app",
          "rights issue", "sharia banking unit", "syndicated loan"}},
        {"Telecommunications",
         {"Spectrum auction", "Network coverage", "Data tariffs", "Tower sharing", "5G rollout"},
         {"Prepaid", "Postpaid", "Fixed broadband", "Enterprise data"},
         {"5G trials", "fibre network", "data packages", "tower sale", "rural coverage",
          "subscriber growth", "satellite capacity", "data centre"}},
        {"Automotive",
         {"Vehicle sales", "Local content rules", "Electric vehicles", "Luxury tax",
          "Emission standards"},
         {"Passenger cars", "Motorcycles", "Commercial vehicles", "Spare parts"},
         {"new assembly plant", "electric motorcycle", "low-cost green car", "dealer network",
          "sales target", "export of completely built units", "battery supply deal"}},
        {"Oil and Gas",
         {"Fuel prices", "Upstream investment", "Production sharing contracts", "Gas allocation",
          "Refinery upgrade"},
         {"Lubricants", "LPG", "Retail fuel"},
         {"offshore block", "gas field development", "refinery project", "fuel station network",
          "LNG cargo", "drilling campaign", "lifting target"}},
        {"Mining",
         {"Smelter obligation", "Export ban", "Mining permits", "Coal prices", "Royalties"},
         {"Coal", "Nickel", "Gold"},
         {"nickel smelter", "coal output", "mine rehabilitation", "mining concession",
          "export quota", "divestment plan", "exploration budget"}},
        {"Consumer Goods",
         {"Raw material prices", "Halal certification", "Plastic packaging", "Product recall",
          "Distribution"},
         {"Food", "Beverages", "Personal care", "Home care", "Dairy"},
         {"new instant noodle variant", "bottled tea", "shampoo brand", "rural distribution",
          "price adjustment", "factory expansion", "packaging recycling programme",
          "e-commerce sales"}},
        {"Pharmaceuticals",
         {"Drug prices", "National health insurance", "Vaccine supply", "Raw material imports",
          "Drug licensing"},
         {"Generic drugs", "Over-the-counter", "Vaccines", "Medical devices"},
         {"vaccine production", "generic drug prices", "hospital supply contract",
          "herbal medicine line", "clinical trial", "new plant in West Java"}},
        {"Tobacco",
         {"Excise tax", "Smoking regulation", "Tobacco farmers", "Illegal cigarettes"},
         {"Hand-rolled kretek", "Machine-made kretek", "White cigarettes"},
         {"excise increase", "cigarette prices", "clove supply", "factory workers",
          "smoking-free zones", "market share"}},
        {"Aviation",
         {"Ticket prices", "Flight safety", "Airport capacity", "Fleet expansion", "Flight delays"},
         {"Full service", "Low-cost", "Cargo"},
         {"new routes to eastern Indonesia", "fleet renewal", "fare ceiling", "on-time performance",
          "Hajj flights", "cargo capacity", "aircraft lease"}},
        {"Property",
         {"Housing backlog", "Property tax", "Land acquisition", "Mortgage subsidies",
          "Foreign ownership"},
         {"Residential", "Office", "Retail space", "Industrial estates"},
         {"new township", "apartment sales", "marketing sales target", "land bank",
          "industrial estate", "subsidised housing", "office occupancy"}},
        {"Retail",
         {"Consumer spending", "Minimum wage", "Online competition", "Store closures",
          "Import restrictions"},
         {"Supermarkets", "Convenience stores", "Department stores", "Online shop"},
         {"store openings", "holiday season sales", "loyalty programme", "online platform",
          "same-store sales", "private label products"}},
        {"Energy and Utilities",
         {"Electricity tariffs", "Renewable energy", "Water supply", "Power outages",
          "Coal phase-out"},
         {"Electricity", "Water", "Solar", "Wind"},
         {"solar power plant", "electricity tariff", "water treatment plant", "grid expansion",
          "wind farm", "power purchase agreement", "blackout compensation"}},
    };
    return list;
}

// Forty client companies, each with a name, a three-letter code and a number matching the position
// of its sector in industries(): the four banks carry 0 and the four energy and utility firms
// carry 11. Reordering industries() without renumbering here would file every client under the
// wrong sector. organisation() also draws names from this list.
const QList<Client>& clients() {
    static const QList<Client> list{
        {"Bank Sentosa Raya", "BSR", 0},
        {"Bank Mitra Niaga", "BMN", 0},
        {"Arunika Finance", "ARF", 0},
        {"Corvane Capital", "CVC", 0},
        {"Telnusa", "TLN", 1},
        {"Sinyal Prima", "SGP", 1},
        {"Qelt Communications", "QLT", 1},
        {"Linkara", "LKR", 1},
        {"Data Cakrawala", "DCK", 1},
        {"Raksa Motor", "RKM", 2},
        {"Gemilang Auto", "GMA", 2},
        {"Kirana Motorindo", "KMI", 2},
        {"Petrasindo", "PTS", 3},
        {"Samudra Energi", "SME", 3},
        {"Borneo Gas Utama", "BGU", 3},
        {"Tambang Nusa", "TBN", 4},
        {"Karya Batu Bara", "KBB", 4},
        {"Meratus Minerals", "MRM", 4},
        {"Delmara", "DEL", 5},
        {"Sari Boga", "SRB", 5},
        {"Nirmala Home Care", "NHC", 5},
        {"Pelangi Foods", "PLF", 5},
        {"Husada Farma", "HSF", 6},
        {"Medikara", "MDK", 6},
        {"Bio Sehat", "BSH", 6},
        {"Kretek Wangi", "KRW", 7},
        {"Tembakau Jaya", "TBJ", 7},
        {"Angkasa Air", "AGA", 8},
        {"Rajawali Airlines", "RJA", 8},
        {"Nusa Cargo", "NSC", 8},
        {"Griya Megah", "GRM", 9},
        {"Cipta Land", "CPL", 9},
        {"Permata Realty", "PMR", 9},
        {"Toserba Makmur", "TSM", 10},
        {"Belanja Kita", "BLK", 10},
        {"Swalayan Indah", "SWI", 10},
        {"Listrik Terang", "LTR", 11},
        {"Tirta Jernih", "TRJ", 11},
        {"Surya Daya", "SRD", 11},
        {"Angin Nusantara", "ANU", 11},
    };
    return list;
}

// Six media types. mediaPrefixes keeps its naming prefixes in this same order, so a type index of
// 4 in mediaName() takes the television prefixes.
const QStringList mediaTypes{"Newspaper", "Online", "Magazine", "Tabloid", "Television", "Radio"};
const QStringList mediaGenres{"General News", "Business and Economy", "Politics",
                              "Lifestyle",    "Technology",           "Sports",
                              "Entertainment"};
const QStringList mediaDistributions{"National", "Regional", "Local", "International"};
const QStringList mediaFrequencies{"Daily", "Weekly", "Bi-weekly", "Monthly", "Real time"};
const QStringList sectionTypes{"News",   "Business",  "Opinion",   "Feature",
                               "Sports", "Lifestyle", "Editorial", "Regional"};
const QStringList tones{"Positive", "Neutral", "Negative"};
const QStringList articleTypes{"News",        "Feature",    "Editorial",
                               "Opinion",     "Interview",  "Letter to the Editor",
                               "Advertorial", "Photo news", "Infographic"};
const QStringList focusHeadings{"Corporate",
                                "Brands",
                                "Competitor",
                                "Industry",
                                "Products and Services",
                                "Corporate Social Responsibility",
                                "Management",
                                "Financial Performance",
                                "Regulation",
                                "Human Resources",
                                "Marketing",
                                "Crisis"};
const QStringList originations{
    "Press Release", "Press Conference", "Interview",   "Journalist Initiative",
    "Event",         "Analyst Report",   "Social Media"};
// Drawn for {city} in fill(), and appended to outlet names in mediaName() about half the time.
const QStringList cities{"Jakarta",   "Surabaya",    "Bandung",   "Medan",      "Semarang",
                         "Makassar",  "Palembang",   "Denpasar",  "Yogyakarta", "Balikpapan",
                         "Pekanbaru", "Manado",      "Pontianak", "Batam",      "Malang",
                         "Padang",    "Banjarmasin", "Jayapura",  "Kupang",     "Mataram"};
const QStringList divisionNames{"Corporate Communications", "Marketing",
                                "Investor Relations",       "Legal",
                                "Human Resources",          "Public Affairs"};

} // namespace PressCatalogue

namespace {

const QStringList firstNames{
    "Agus",  "Budi",  "Dewi",  "Eko",   "Fitri", "Hendra", "Indah",  "Joko",  "Kartika", "Lestari",
    "Made",  "Nur",   "Putri", "Rina",  "Sri",   "Taufik", "Wahyu",  "Yanti", "Andi",    "Bambang",
    "Citra", "Dian",  "Fajar", "Gita",  "Hadi",  "Irfan",  "Kurnia", "Lina",  "Maya",    "Nanda",
    "Oki",   "Ratna", "Sinta", "Teguh", "Umar",  "Vina",   "Wulan",  "Yusuf", "Zainal",  "Ayu",
    "Rizky", "Siti",  "Arif",  "Bayu",  "Dimas", "Nia"};
const QStringList lastNames{
    "Santoso",  "Wijaya",     "Pratama",   "Saputra",    "Hidayat",  "Kusuma",      "Nugroho",
    "Setiawan", "Siregar",    "Nasution",  "Harahap",    "Lubis",    "Simanjuntak", "Gunawan",
    "Halim",    "Tanoto",     "Rahman",    "Hakim",      "Sulistyo", "Wibowo",      "Purnomo",
    "Susanto",  "Anggraini",  "Permana",   "Situmorang", "Tambunan", "Hutapea",     "Manurung",
    "Siswanto", "Firmansyah", "Ramadhan",  "Putra",      "Utomo",    "Suryadi",     "Lim",
    "Tan",      "Effendi",    "Kurniawan", "Hartono",    "Surbakti"};
const QStringList corporateTitles{"President Director",       "Finance Director",
                                  "Corporate Secretary",      "Spokesperson",
                                  "Head of Public Relations", "Marketing Director"};
const QStringList publicTitles{"Chief Economist",
                               "Minister of Finance",
                               "Minister of Trade",
                               "Minister of Industry",
                               "Governor",
                               "Regent",
                               "Member of Parliament",
                               "Analyst",
                               "Researcher",
                               "Chairman",
                               "Commissioner",
                               "Lecturer",
                               "Director General"};
const QStringList organisations{"Ministry of Finance",
                                "Ministry of Trade",
                                "Ministry of Industry",
                                "Ministry of Energy",
                                "Financial Services Authority",
                                "Central Bank",
                                "House of Representatives",
                                "Consumer Foundation",
                                "University of Indonesia",
                                "Bandung Institute of Technology",
                                "Institute for Economic Studies",
                                "Chamber of Commerce",
                                "Investment Coordinating Board",
                                "Workers' Union Federation",
                                "Employers' Association",
                                "Anti-graft Commission",
                                "Statistics Bureau",
                                "Jakarta Administration",
                                "East Java Administration",
                                "Securities Analysts Association"};
const QStringList mediaWords{"Nusantara", "Pagi",   "Bisnis", "Ekonomi", "Rakyat",
                             "Merdeka",   "Pos",    "Warta",  "Kota",    "Investor",
                             "Sinar",     "Pelita", "Fajar",  "Bangsa",  "Metro",
                             "Global",    "Kabar",  "Swara",  "Cahaya",  "Terkini"};
// One row of four prefixes per media type, in the order of PressCatalogue::mediaTypes as the
// trailing notes show. mediaName() chooses the row by type index modulo six.
const QStringList mediaPrefixes[] = {
    {"Harian", "Koran", "Suara", "Berita"},                 // newspaper
    {"Portal", "Kabar", "Detik", "Sorot"},                  // online
    {"Majalah", "Tempo", "Gatra", "Prisma"},                // magazine
    {"Tabloid", "Bintang", "Nova", "Citra"},                // tabloid
    {"TV", "Televisi", "Stasiun", "Kanal"},                 // television
    {"Radio", "Radio Suara", "Radio Swara", "Radio Kabar"}, // radio
};
// Two-letter syllables that brandName() joins into brand names.
const QStringList brandSyllables{"ka", "ri", "no", "va", "sa", "lu", "me", "ta", "zo",
                                 "pi", "ra", "te", "lo", "ma", "xi", "su", "da", "vi"};
const QStringList actors{"Government",
                         "Finance Ministry",
                         "House Commission VI",
                         "Central bank",
                         "Financial Services Authority",
                         "Consumer foundation",
                         "Analysts",
                         "Investors",
                         "Workers' union",
                         "Governor",
                         "Anti-graft agency",
                         "Business chamber",
                         "Trade Ministry",
                         "Environmental groups"};
const QStringList clientVerbs{"plans",   "announces", "launches",  "expands",  "delays",
                              "reviews", "targets",   "defends",   "eyes",     "cuts",
                              "boosts",  "unveils",   "completes", "postpones"};
const QStringList actorVerbs{"questions", "backs",   "criticises", "welcomes",
                             "summons",   "praises", "warns",      "probes"};
const QStringList movements{"rise", "fall", "jump", "slide", "climb"};
const QStringList events{"quarterly results",    "dividend announcement", "management reshuffle",
                         "regulator's decision", "rating upgrade",        "rating downgrade",
                         "merger talks",         "court ruling"};
const QStringList weekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                           "Friday", "Saturday", "Sunday"};
// Headline templates. None holds {weekday} or {year}. That matters because title() fills them with
// a null QDate, whose dayOfWeek() is 0, and so cannot serve those tags. A template added here must
// keep to the same rule.
const QStringList titleTemplates{
    "{client} {verb} {topic}",
    "{client} {verb} {topic} in {city}",
    "{actor} {actorverb} {client} over {issuelower}",
    "{issue}: {client} {verb} {topic}",
    "{client} shares {movement} {pct} percent after {event}",
    "{client} {verb} {topic} amid {issuelower}",
    "{client} to spend {money} on {topic}",
    "{actor} {actorverb} plans on {issuelower}",
    "{client} and partners sign deal on {topic} in {city}",
    "{issue} to weigh on {industry} sector, {client} says",
};
// Summary sentence templates. Unlike the headlines, these use {weekday} and {year}, so summary()
// and longSummary() pass the article date through. In "{n}00,000", a draw of 7 reads as 700,000.
const QStringList sentenceTemplates{
    "{client} plans to invest {money} in {city} over the next {n} years, {person}, {corptitle} "
    "of the company, said on {weekday}.",
    "The move is expected to strengthen the company's position in the {industrylower} market, "
    "which grew {pct} percent last year.",
    "Analysts at the {org} said {issuelower} could weigh on margins in the coming quarters.",
    "{person}, {title} at the {org}, said the government would review the rules on "
    "{issuelower} before the end of {year}.",
    "{client} recorded a net profit of {money} in the first {n} months of {year}, up {pct} "
    "percent from a year earlier.",
    "The company said its {topic} would be completed in stages, starting in {city}.",
    "Critics say {issuelower} has been ignored for too long and that consumers bear the cost.",
    "According to data from the {org}, the sector employs more than {n}00,000 people across "
    "the country.",
    "{client} denied reports that the {topic} had been put on hold.",
    "Shares of {client} closed {pct} percent higher on the Indonesia Stock Exchange.",
    "The {industrylower} industry has been under pressure since the start of {year} because "
    "of {issuelower}.",
    "Speaking in {city} on {weekday}, {person} said the company remained committed to "
    "its {topic}.",
    "Residents in {city} complained about the {topic}, saying they had not been consulted.",
    "Industry players expect demand to recover in the second half of {year}.",
    "The regulator gave {client} {n} weeks to submit a revised plan for its {topic}.",
    "A spokesperson for {client} declined to comment on the matter.",
};
// Fixed assessor remarks that comment() returns.
const QStringList comments{"Balanced coverage; company statement quoted in full.",
                           "Journalist relied mainly on a press release.",
                           "Negative framing in the headline, neutral body.",
                           "Follow-up of an earlier story in the same outlet.",
                           "Competitor mentioned more prominently than the client.",
                           "Picture of the client's product on the front page.",
                           "Only a short mention in a round-up article.",
                           "Spokesperson quoted with the wrong title."};
// Key-message templates for keyMessage(). Like the headlines, they hold no date tags. {industry}
// gives the sector name as written, for example "Mining", while {client} is the name the caller
// passes.
const QStringList positiveMessages{
    "{client} is a trusted leader in {industry}",    "{client} invests in the future of Indonesia",
    "{client} delivers solid financial performance", "{client} puts its customers first",
    "{client} is a good corporate citizen",          "{client} drives innovation in {industry}",
    "{client} creates jobs in the regions",          "{client} meets the highest safety standards"};
const QStringList negativeMessages{"{client} is slow to respond to complaints",
                                   "{client} raises prices unfairly",
                                   "{client} harms the environment",
                                   "{client} faces legal problems",
                                   "{client} loses market share in {industry}",
                                   "{client} treats its workers poorly"};

} // namespace

// Builds a first name, in about three draws of ten a second first name, then a last name. Nothing
// here keeps names distinct, so repeats can occur.
QString PressText::personName() {
    QString name = m_random.pick(firstNames);
    if (m_random.chance(0.3))
        name += QLatin1Char(' ') + m_random.pick(firstNames);
    return name + QLatin1Char(' ') + m_random.pick(lastNames);
}

// Picks a corporate title about four times in ten and a public title otherwise.
QString PressText::personTitle() {
    return m_random.pick(m_random.chance(0.4) ? corporateTitles : publicTitles);
}

// About four times in ten the quoted body is a client company from the catalogue; otherwise it is
// one of the public organisations.
QString PressText::organisation() {
    if (m_random.chance(0.4))
        return m_random.pick(PressCatalogue::clients()).name;
    return m_random.pick(organisations);
}

// typeIndex % 6 keeps indices of six or more inside mediaPrefixes. A name is a prefix, a word, in
// half the cases a city, and then the serial. Every name ends in its serial and no word ends in a
// digit, so distinct serials always give distinct names. Callers must pass a different serial for
// each outlet.
QString PressText::mediaName(int typeIndex, int serial) {
    const QStringList& prefixes = mediaPrefixes[typeIndex % 6];
    QString name = m_random.pick(prefixes) + QLatin1Char(' ') + m_random.pick(mediaWords);
    if (m_random.chance(0.5))
        name += QLatin1Char(' ') + m_random.pick(PressCatalogue::cities);
    // Outlet names are unique, as users keep them.
    return name + QStringLiteral(" %1").arg(serial);
}

// Joins syllables from brandSyllables and upper-cases the first letter, so "ka", "ri" and "no"
// give "Karino". Nothing prevents two brands from drawing the same name.
QString PressText::brandName() {
    QString name;
    const int syllables = m_random.between(2, 3);
    for (int i = 0; i < syllables; ++i)
        name += m_random.pick(brandSyllables);
    name[0] = name[0].toUpper();
    return name;
}

// Chooses the message list by tone and fills it. The empty date is never read because these
// templates hold no date tags.
QString PressText::keyMessage(bool positive, const QString& client, int industry) {
    return fill(m_random.pick(positive ? positiveMessages : negativeMessages), client, industry,
                {});
}

// The headline is cut to LongTitle characters even when no long one was drawn. In the rare long
// case, further filled templates are joined with "; " until the text reaches LongTitle. The final
// cut can then fall mid-word.
QString PressText::title(const QString& client, int industry) {
    QString title = fill(m_random.pick(titleTemplates), client, industry, {});
    // A few headlines run to the 250 characters the entry form takes.
    if (m_random.chance(0.01)) {
        while (title.size() < LongTitle)
            title +=
                QStringLiteral("; ") + fill(m_random.pick(titleTemplates), client, industry, {});
    }
    return title.left(LongTitle);
}

// Each sentence is filled on its own, so person, city and figures change from sentence to sentence
// while client, sector and date stay fixed. Short summaries join between(3, 9) sentences with
// single spaces.
QString PressText::summary(const QString& client, int industry, const QDate& date) {
    // Most summaries are a short paragraph; a few are long texts of several paragraphs.
    if (m_random.chance(0.02))
        return longSummary(client, industry, date);
    QStringList sentences;
    const int count = m_random.between(3, 9);
    for (int i = 0; i < count; ++i)
        sentences << sentence(client, industry, date);
    return sentences.join(QLatin1Char(' '));
}

// The text starts with one sentence, so the loop adds a separator before each later sentence. As a
// result the text never begins with a separator and, once the loop has run, always ends on a whole
// sentence.
QString PressText::longSummary(const QString& client, int industry, const QDate& date) {
    // Whole sentences up to the length drawn; the last one may run a little past it.
    const int length = m_random.between(3000, 5800);
    QString text = sentence(client, industry, date);
    int sentencesLeft = m_random.between(4, 7);
    while (text.size() < length) {
        // sentencesLeft counts the sentences of the current paragraph. With a draw of 4, the first
        // sentence is followed by three more joined with spaces. The fourth pass then writes CR LF
        // and opens a new paragraph with a fresh count.
        if (--sentencesLeft == 0) {
            text += QStringLiteral("\r\n");
            sentencesLeft = m_random.between(4, 7);
        } else {
            text += QLatin1Char(' ');
        }
        text += sentence(client, industry, date);
    }
    return text;
}

QString PressText::comment() {
    return m_random.pick(comments);
}

// Each quote holds %1 once, and arg() fills it with the speaker. The list is built on first call
// and kept for later calls.
QString PressText::quote(const QString& speaker) {
    static const QStringList quotes{
        "\"We will continue to listen to our customers and partners,\" said %1.",
        "\"The numbers speak for themselves,\" %1 told reporters.",
        "\"We have not received any official notice yet,\" said %1.",
        "\"This is a long-term commitment, not a one-off programme,\" %1 said.",
        "\"Consumers deserve a clear explanation,\" said %1."};
    return m_random.pick(quotes).arg(speaker);
}

QString PressText::sentence(const QString& client, int industry, const QDate& date) {
    return fill(m_random.pick(sentenceTemplates), client, industry, date);
}

// text is taken by value and edited in place. The sector comes from industries()[industry], so
// industry must be a valid position there, 0 to 11.
QString PressText::fill(QString text, const QString& client, int industry, const QDate& date) {
    const PressCatalogue::Industry& sector = PressCatalogue::industries()[industry];
    // issue is drawn at most once per call, so {issue} and {issuelower} in one text name the same
    // issue, for example "Export ban" and "export ban".
    QString issue;
    const auto issueName = [&] {
        if (issue.isEmpty())
            issue = m_random.pick(sector.issues);
        return issue;
    };
    // Values are drawn only for the tags the text holds.
    const auto replace = [&text](const char* tag, const auto& value) {
        if (text.contains(QLatin1String(tag)))
            text.replace(QLatin1String(tag), value());
    };
    // The line order fixes the order of draws, so moving a line changes what each seed yields. It
    // does not change which text is replaced, because no tag occurs inside another: "{verb}" is
    // not found in "{actorverb}", nor "{title}" in "{corptitle}".
    replace("{client}", [&] { return client; });
    replace("{verb}", [&] { return m_random.pick(clientVerbs); });
    replace("{actorverb}", [&] { return m_random.pick(actorVerbs); });
    replace("{actor}", [&] { return m_random.pick(actors); });
    replace("{topic}", [&] { return m_random.pick(sector.topics); });
    replace("{issuelower}", [&] { return issueName().toLower(); });
    replace("{issue}", issueName);
    replace("{industrylower}", [&] { return sector.name.toLower(); });
    replace("{industry}", [&] { return sector.name; });
    replace("{city}", [&] { return m_random.pick(PressCatalogue::cities); });
    replace("{movement}", [&] { return m_random.pick(movements); });
    replace("{event}", [&] { return m_random.pick(events); });
    // personName() makes several draws of its own, so a {person} tag shifts every draw after it.
    replace("{person}", [&] { return personName(); });
    replace("{corptitle}", [&] { return m_random.pick(corporateTitles).toLower(); });
    replace("{title}", [&] { return m_random.pick(publicTitles).toLower(); });
    replace("{org}", [&] { return m_random.pick(organisations); });
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, matching weekdays from index 0.
    replace("{weekday}", [&] { return weekdays[date.dayOfWeek() - 1]; });
    replace("{year}", [&] { return QString::number(date.year()); });
    // Draws a small count for phrases such as "over the next {n} years".
    replace("{n}", [&] { return QString::number(m_random.between(2, 12)); });
    // Draws of 12 and 4 give "12.4". The decimal is a single digit from below(10).
    replace("{pct}", [&] {
        return QStringLiteral("%1.%2").arg(m_random.between(1, 35)).arg(m_random.below(10));
    });
    // A draw of 350 in the trillion case gives "Rp 350 trillion". Trillion comes about three times
    // in ten, billion otherwise.
    replace("{money}", [&] {
        return QStringLiteral("Rp %1 %2")
            .arg(m_random.between(2, 950))
            .arg(m_random.chance(0.3) ? QStringLiteral("trillion") : QStringLiteral("billion"));
    });
    return text;
}
