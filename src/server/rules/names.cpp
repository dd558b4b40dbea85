/*
 * Draws random names from fixed word lists and checks a name against the length and character
 * rules. House and Fighter choose a list by language through Pick and take one entry with Draw, so
 * the state of the Random passed in decides the result. Nothing here checks whether a name is
 * already in use.
 */
#include "server/rules/names.h"

#include <array>
#include <cctype>
#include <vector>

namespace vashtel::server::names {

namespace {

// The list of the language; every caller hands in lists that live for the whole program.
// NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
const std::vector<std::string>& Pick(const std::string& language, const std::vector<std::string>& en,
                                     const std::vector<std::string>& es, const std::vector<std::string>& fr) {
    // Only the prefix counts, so "es-MX" picks Spanish; a language that matches neither prefix
    // falls through to English.
    if (language.rfind("es", 0) == 0) return es;
    if (language.rfind("fr", 0) == 0) return fr;
    return en;
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

const std::string& Draw(const std::vector<std::string>& list, Random& random) {
    // The list must not be empty, or the range would run from 0 to -1.
    return list[random.Between(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

std::string House(const std::string& language, Random& random) {
    static const std::vector<std::string> en = {"Iron", "Jade", "Storm", "Ember", "Silent", "Golden", "Stone", "River"};
    static const std::vector<std::string> enTail = {"Fist", "Crane", "Tiger", "Lotus", "Peak", "Wind", "Oak", "Moon"};
    static const std::vector<std::string> es = {"Casa", "Clan", "Escuela", "Templo"};
    static const std::vector<std::string> esTail = {"Tigre", "Loto", "Trueno", "Roble", "Luna", "Brasa", "Rio", "Jade"};
    static const std::vector<std::string> fr = {"Maison", "Clan", "Ecole", "Temple"};
    static const std::vector<std::string> frTail = {"Tigre", "Lotus",  "Orage", "Chene",
                                                    "Lune",  "Braise", "Jade",  "Vent"};
    const auto& head = Pick(language, en, es, fr);
    const auto& tail = Pick(language, enTail, esTail, frTail);
    std::string name = Draw(head, random) + " " + Draw(tail, random);
    // The number and its space take 3 characters, and 14 is the limit in IsValid. "Jade Oak" (8)
    // becomes 11 long with a number; "Silent Crane" (12) would reach 15 and stays bare. The
    // longest pair, "Escuela Trueno", is exactly 14.
    if (name.size() + 3 <= 14) name += " " + std::to_string(random.Between(10, 99));
    return name;
}

std::string Fighter(const std::string& language, Random& random) {
    static const std::vector<std::string> en = {"Kai", "Rin",  "Taro", "Mira", "Bram",
                                                "Odo", "Lena", "Sol",  "Yuki", "Finn"};
    static const std::vector<std::string> es = {"Pablo", "Lucia", "Nico", "Marta", "Iker", "Sara", "Teo", "Alba"};
    static const std::vector<std::string> fr = {"Hugo", "Lea", "Jules", "Chloe", "Louis", "Ines", "Theo", "Manon"};
    static const std::vector<std::string> epithets = {"Swift", "Bold", "Calm", "Grim", "Wild", "Keen"};
    return Draw(Pick(language, en, es, fr), random) + " " + Draw(epithets, random);
}

bool IsValid(const std::string& name) {
    // size() counts bytes, not letters.
    if (name.size() < 3 || name.size() > 14) return false;
    // The unsigned type matters: std::isalnum is undefined for negative char values.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != ' ') return false;
    // Spaces alone are refused, though leading or trailing ones pass.
    return name.find_first_not_of(' ') != std::string::npos;
}

}  // namespace vashtel::server::names
