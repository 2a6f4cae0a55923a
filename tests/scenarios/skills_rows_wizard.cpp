#include "scenarios/skills_rows.h"

namespace vh::test {

// Each active skill of the class: what it sends when cast at an enemy.
std::vector<SkillRow> WizardSkillRows() { return {}; }

}  // namespace vh::test
