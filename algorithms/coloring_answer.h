// What a budgeted exact colouring search says: a colouring, a proof that
// there is none, or that its budget ran out first (then it proved nothing).
#pragma once

namespace coloring {

enum class Answer { kColored, kNotColorable, kGaveUp };

}  // namespace coloring
