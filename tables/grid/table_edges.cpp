// Lining up column edges. Edges are told apart by their position in whole twips.
#include <algorithm>
#include <map>
#include <unordered_set>

#include "tables/grid/grid.h"
#include "tavro/tpal/numeric.h"

using namespace tavro;
using namespace tavro::grid;

namespace {

using Twips = std::int32_t;

struct Edge {
    TavroRef table = nullptr;  ///< The last one that has an edge here.
    double position = 0.0;     ///< Where it is to move, in points.
};

using Edges = std::map<Twips, Edge>;

struct CellEdges {
    TavroRef cell;
    Twips left;
    Twips right;
};

Twips nearestTwips(double points) { return truncateTo<Twips>(points * kTwipsPerPoint + (points < 0.0 ? -0.5 : 0.5)); }

/// Adds the right edges of all entries, and answers each cell's two edges in its first row.
std::vector<CellEdges> collectEdges(CTavroTable const& table, Edges& edges) {
    std::vector<CellEdges> cells;
    Rows const& rows = table.GetRowRecords();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        double position = 0.0;
        for (TavroRef const cell : rows[row].cells) {
            Twips const left = nearestTwips(position);
            position += widthOf(cell);
            Twips const right = nearestTwips(position);
            edges[right] = {table.GetReference()};
            if (rowSpanOf(cell) == 1 || !holds(rows, row - 1, cell)) cells.push_back({cell, left, right});
        }
    }
    return cells;
}

void resizeCells(std::vector<CellEdges> const& cells, Edges const& edges) {
    for (auto const& [reference, left, right] : cells) {
        if (auto const cell = openForWrite<CTavroCell>(reference)) {
            cell->SetCellWidth(edges.at(right).position - edges.at(left).position);
        }
    }
}

/// Parts the edges that fell on the same grid line or crossed; false when there is no room for that.
bool keepApart(Edges& edges, double step) {
    for (auto previous = edges.begin(), current = std::next(previous); current != edges.end(); previous = current++) {
        double& before = previous->second.position;
        double& position = current->second.position;
        if (before - position < -kSamePositionTolerance) continue;
        if (std::next(current) == edges.end()) {
            position += std::max(step, (static_cast<double>(current->first) - previous->first) / kTwipsPerPoint);
            break;
        }
        double const roomAfter = std::next(current)->second.position - position;
        double const roomBefore = previous == edges.begin() ? 0.0 : before - std::prev(previous)->second.position;
        double const roomNeeded = 2.0 * step;
        if (std::max(roomAfter, roomBefore) < roomNeeded) return false;
        if (roomBefore >= roomNeeded) {
            before -= step;
        } else {
            position += step;
        }
    }
    return true;
}

/// Moves each run of nearby edges, no two of one table, to its mean.
void averageClusters(Edges& edges, Twips tolerance) {
    for (auto first = edges.begin(); first != edges.end();) {
        std::unordered_set<TavroRef> members{first->second.table};
        std::int64_t sum = first->first;
        auto end = std::next(first);
        for (; end != edges.end() && std::int64_t{end->first} - first->first < tolerance; ++end) {
            if (!members.insert(end->second.table).second) break;
            sum += end->first;
        }
        double const mean = twipsToPoints(static_cast<Twips>(sum / std::ssize(members)));
        for (; first != end; ++first) first->second.position = mean;
    }
}

}  // namespace

bool CTavroTable::AdjustOnRegularGrid(double step) {
    TDBAssertWriteAllowed(this);
    if (!std::isfinite(step) || step <= 0.0) return false;
    Edges edges;
    auto const cells = collectEdges(*this, edges);
    for (auto& [twips, edge] : edges) edge.position = std::floor(twipsToPoints(twips) / step + 0.5) * step;
    edges[0] = {};
    if (!keepApart(edges, step)) return false;
    resizeCells(cells, edges);
    return true;
}

void CTavroTable::AverageColumnGrid(std::vector<TavroRef> const& tables, double tolerance) {
    TDBAssertWriteAllowed(this);
    if (!std::isfinite(tolerance)) return;
    Edges edges;
    auto const cells = collectEdges(*this, edges);
    for (TavroRef const reference : tables) {
        if (auto const table = openForRead<CTavroTable>(reference)) collectEdges(*table, edges);
    }
    averageClusters(edges, nearestTwips(tolerance));
    // A cell of no width at the start of a row puts an edge at 0, which moves with its cluster.
    edges.try_emplace(0);
    resizeCells(cells, edges);
}
