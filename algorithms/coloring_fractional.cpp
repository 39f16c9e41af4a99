// The fractional bound behind NeedsMoreColors: min 1.x over independent sets
// with every vertex covered exactly once, by a revised simplex whose basis
// starts from the classes of a greedy colouring (independent sets that cover
// every vertex once, so the start is feasible). The dual weights y of a basis
// price the next set to enter: the independent set of largest weight under y.
// Exactly covered suffices, since a subset of an independent set is one too.
#include "algorithms/coloring_fractional.h"

#include <algorithm>
#include <bit>

namespace coloring {
namespace {

using search::Bit;
using search::Lowest;
using search::VertexSet;
// Pivots of one program; a basis of 26 rarely needs more than a few times
// that, and degenerate pivots could otherwise go round.
constexpr int kMostPivots = 400;

class Program {
 public:
  Program(const VertexSet* neighbours, VertexSet open, long budget) : budget_(budget) {
    for (VertexSet rest = open; rest != 0; rest &= rest - 1) index_[count_++] = Lowest(rest);
    for (int i = 0; i < count_; ++i) {
      VertexSet near = 0;
      for (int j = 0; j < count_; ++j) {
        if (j != i && (neighbours[index_[i]] & Bit(index_[j])) != 0) near |= Bit(j);
      }
      near_[i] = near;
    }
  }

  void Solve(int colorCount, FractionalBound& bound);

 private:
  bool Spend() { return --budget_ < 0; }
  // The heaviest independent set under weight_ and its weight, or false when
  // the budget ran out first.
  bool Heaviest(VertexSet& set, double& weight);
  void Grow(VertexSet taken, double weight, VertexSet candidates);
  // Each clique of a greedy cover holds at most one member of an independent
  // set: the sum of their heaviest weights bounds any such set's weight.
  double CoverWeight(VertexSet candidates) const;

  int count_ = 0;
  int index_[kMaxVertices] = {};
  VertexSet near_[kMaxVertices] = {};
  long budget_;
  double weight_[kMaxVertices] = {};
  double best_ = 0;
  VertexSet bestSet_ = 0;
};

double Program::CoverWeight(VertexSet candidates) const {
  double total = 0;
  while (candidates != 0) {
    const int v = Lowest(candidates);
    candidates &= candidates - 1;
    double heaviest = weight_[v];
    for (VertexSet grow = candidates & near_[v]; grow != 0; grow &= near_[Lowest(grow)]) {
      const int u = Lowest(grow);
      heaviest = std::max(heaviest, weight_[u]);
      candidates &= ~Bit(u);
    }
    total += heaviest;
  }
  return total;
}

void Program::Grow(VertexSet taken, double weight, VertexSet candidates) {
  if (weight > best_) {
    best_ = weight;
    bestSet_ = taken;
  }
  while (candidates != 0) {
    if (Spend()) return;
    if (weight + CoverWeight(candidates) <= best_) return;
    const int v = Lowest(candidates);
    candidates &= candidates - 1;
    Grow(taken | Bit(v), weight + weight_[v], candidates & ~near_[v]);
  }
}

bool Program::Heaviest(VertexSet& set, double& weight) {
  best_ = 0;
  bestSet_ = 0;
  VertexSet candidates = 0;
  for (int i = 0; i < count_; ++i) {
    if (weight_[i] > 0) candidates |= Bit(i);
  }
  Grow(0, 0, candidates);
  set = bestSet_;
  weight = best_;
  return budget_ >= 0;
}

void Program::Solve(int colorCount, FractionalBound& bound) {
  const int m = count_;
  if (m == 0) return;
  // The basis, one independent set per row, its inverse and the weights of
  // its sets in the current solution. It starts from the classes of a greedy
  // colouring, each in the row of its first vertex, and the other vertices
  // alone, with weight 0: the classes' columns differ from the unit ones only
  // in their first vertex's, so the inverse subtracts each class's row from
  // its other members'.
  double inverse[kMaxVertices][kMaxVertices];
  double value[kMaxVertices];
  int8_t color[kMaxVertices];
  int first[kMaxVertices];
  int classes = 0;
  for (int i = 0; i < m; ++i) {
    uint32_t taken = 0;
    for (VertexSet near = near_[i] & (Bit(i) - 1); near != 0; near &= near - 1) {
      taken |= uint32_t{1} << color[Lowest(near)];
    }
    color[i] = static_cast<int8_t>(std::countr_zero(~taken));
    if (color[i] == classes) first[classes++] = i;
  }
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) inverse[i][j] = i == j ? 1 : 0;
    const int head = first[color[i]];
    value[i] = head == i ? 1 : 0;
    if (head != i) inverse[i][head] = -1;
  }
  double bestTotal = 0;
  for (int pivot = 0; pivot < kMostPivots; ++pivot) {
    if (Spend()) return;
    double total = 0;
    for (int j = 0; j < m; ++j) {
      double y = 0;
      for (int i = 0; i < m; ++i) y += inverse[i][j];
      weight_[j] = std::max(y, 0.0);
      total += weight_[j];
    }
    VertexSet entering;
    double heaviest;
    if (!Heaviest(entering, heaviest) || heaviest <= 0) return;
    // y scaled by 1 / heaviest weighs at most 1 on every independent set:
    // its total is a fractional lower bound.
    if (total / heaviest > bestTotal) {
      bestTotal = total / heaviest;
      bound.weighted = true;
      for (int v = 0; v < kMaxVertices; ++v) bound.weight[v] = 0;
      for (int j = 0; j < m; ++j) bound.weight[index_[j]] = weight_[j] / heaviest;
      if (bestTotal > colorCount + kWeightMargin) {
        bound.needsMore = true;
        return;
      }
    }
    if (heaviest <= 1 + kWeightMargin) return;  // optimal
    double column[kMaxVertices];
    int leaving = -1;
    double ratio = 0;
    for (int i = 0; i < m; ++i) {
      double d = 0;
      for (VertexSet rest = entering; rest != 0; rest &= rest - 1) d += inverse[i][Lowest(rest)];
      column[i] = d;
      if (d > 1e-9) {
        const double r = value[i] / d;
        if (leaving < 0 || r < ratio - 1e-12 || (r <= ratio + 1e-12 && d > column[leaving])) {
          leaving = i;
          ratio = r;
        }
      }
    }
    if (leaving < 0) return;
    const double d = column[leaving];
    for (int j = 0; j < m; ++j) inverse[leaving][j] /= d;
    value[leaving] = ratio;
    for (int i = 0; i < m; ++i) {
      if (i == leaving || column[i] == 0) continue;
      const double f = column[i];
      for (int j = 0; j < m; ++j) inverse[i][j] -= f * inverse[leaving][j];
      value[i] = std::max(value[i] - f * ratio, 0.0);
    }
  }
}

}  // namespace

FractionalBound BoundColors(const VertexSet neighbours[kMaxVertices], VertexSet open,
                            int colorCount, long budget) {
  FractionalBound bound;
  if (colorCount < 1) {
    bound.needsMore = open != 0;
    return bound;
  }
  if (search::Count(open) <= colorCount) return bound;
  Program program(neighbours, open, budget);
  program.Solve(colorCount, bound);
  return bound;
}

}  // namespace coloring
