#include "field/blocks/index/block_index.h"

#include <algorithm>

namespace {

// Unlinked entries wait in the index until they are this many and a
// quarter of it, so a stage's few breakables never cost a rebuild.
constexpr std::size_t kCompactAfter = 64;

int32_t Fold(int32_t v, int32_t n) {
  const int32_t m = v % n;
  return m < 0 ? m + n : m;
}

// The first folded cell and how many follow, of a span on an axis of n.
struct Run {
  int32_t first;
  int32_t count;
};
Run RunOf(int32_t from, int32_t to, int32_t n) {
  const int64_t length = int64_t{to} - from + 1;
  if (length <= 0) return {0, 0};
  if (length >= n) return {0, n};
  return {Fold(from, n), static_cast<int32_t>(length)};
}

}  // namespace

BlockIndex::BlockIndex(ObjectList<Block>& blocks) : blocks_(&blocks) {
  for (Block* block : blocks) Appended(*block);
  blocks.Watch(this);
}

BlockIndex::~BlockIndex() { blocks_->Watch(nullptr); }

BlockArea BlockIndex::AreaOf(const Block& block) {
  const EntityRect& hit = block.hitRect;
  const EntityRect& body = block.bodyRect;
  const BlockArea hitArea = BlockArea::OfRect(
      block.x + static_cast<float>(hit.left), block.y + static_cast<float>(hit.top),
      block.x + static_cast<float>(hit.right), block.y + static_cast<float>(hit.bottom));
  const BlockArea bodyArea = BlockArea::OfRect(
      block.x + static_cast<float>(body.left), block.y + static_cast<float>(body.top),
      block.x + static_cast<float>(body.right), block.y + static_cast<float>(body.bottom));
  return hitArea.Union(bodyArea);
}

template <class Each>
void BlockIndex::ForEachCell(const BlockArea& area, Each&& each) {
  const Run columns = RunOf(area.column0, area.column1, kColumns);
  const Run rows = RunOf(area.row0, area.row1, kRows);
  for (int32_t r = 0; r < rows.count; ++r) {
    const int32_t row = (rows.first + r) % kRows;
    for (int32_t c = 0; c < columns.count; ++c) {
      const int32_t column = (columns.first + c) % kColumns;
      each(cells_[size_t(row) * kColumns + size_t(column)]);
    }
  }
}

void BlockIndex::File(uint32_t slot) {
  const BlockArea& area = entries_[slot].area;
  if (area.unbounded) {
    apart_.push_back(slot);
    return;
  }
  ForEachCell(area, [slot](std::vector<uint32_t>& cell) { cell.push_back(slot); });
}

void BlockIndex::Unfile(uint32_t slot) {
  const BlockArea& area = entries_[slot].area;
  auto drop = [slot](std::vector<uint32_t>& cell) {
    cell.erase(std::remove(cell.begin(), cell.end(), slot), cell.end());
  };
  if (area.unbounded) {
    drop(apart_);
    return;
  }
  ForEachCell(area, drop);
}

void BlockIndex::Appended(Block& block) {
  const auto slot = static_cast<uint32_t>(entries_.size());
  entries_.push_back(Entry{&block, AreaOf(block), 0, true});
  slots_[&block] = slot;
  File(slot);
}

void BlockIndex::Unlinked(Block& block) {
  const auto found = slots_.find(&block);
  if (found == slots_.end()) return;
  // The cells keep the slot until the next compaction, when a walk starts
  // or ends (so a list emptied at once costs no rebuilds); walks pass it.
  entries_[found->second].linked = false;
  slots_.erase(found);
  ++unlinked_;
}

void BlockIndex::Refile(const Block& block) {
  const auto found = slots_.find(&block);
  if (found == slots_.end()) return;
  Entry& entry = entries_[found->second];
  const BlockArea area = AreaOf(block);
  if (area == entry.area) return;
  Unfile(found->second);
  entry.area = area;
  File(found->second);
  ++refiles_;
}

uint32_t BlockIndex::NextStamp() {
  if (++stamp_ == 0) {
    for (Entry& entry : entries_) entry.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

void BlockIndex::Compact() {
  if (walks_ != 0 || unlinked_ == 0) return;
  if (!slots_.empty() && (unlinked_ < kCompactAfter || unlinked_ * 4 < entries_.size())) return;
  std::vector<Entry> kept;
  kept.reserve(slots_.size());
  for (const Entry& entry : entries_)
    if (entry.linked) kept.push_back(Entry{entry.block, entry.area, 0, true});
  entries_ = std::move(kept);
  for (std::vector<uint32_t>& cell : cells_) cell.clear();
  apart_.clear();
  for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
    slots_[entries_[slot].block] = slot;
    File(slot);
  }
  unlinked_ = 0;
}

BlockIndex::Walk::Walk(BlockIndex& index, const BlockArea& area)
    : index_(&index), listWalk_(*index.blocks_), area_(area) {
  index.Compact();
  depth_ = index.walks_++;
  if (index.buffers_.size() <= depth_) index.buffers_.push_back(std::make_unique<std::vector<uint32_t>>());
  Collect();
}

BlockIndex::Walk::~Walk() {
  --index_->walks_;
  index_->Compact();
}

void BlockIndex::Walk::Collect() {
  std::vector<uint32_t>& candidates = Candidates();
  std::vector<Entry>& entries = index_->entries_;
  candidates.clear();
  at_ = 0;
  refiles_ = index_->refiles_;
  if (area_.unbounded) {
    // Every block from here on.
    collectedEnd_ = next_;
    return;
  }
  collectedEnd_ = static_cast<uint32_t>(entries.size());
  const uint32_t stamp = index_->NextStamp();
  auto take = [&](const std::vector<uint32_t>& slots) {
    for (const uint32_t slot : slots) {
      Entry& entry = entries[slot];
      if (slot < next_ || !entry.linked || entry.stamp == stamp) continue;
      entry.stamp = stamp;
      candidates.push_back(slot);
    }
  };
  index_->ForEachCell(area_, take);
  take(index_->apart_);
  std::sort(candidates.begin(), candidates.end());
}

Block* BlockIndex::Walk::Next(const BlockArea& area) {
  if (!(area == area_) || refiles_ != index_->refiles_) {
    area_ = area;
    Collect();
  }
  const std::vector<Entry>& entries = index_->entries_;
  const std::vector<uint32_t>& candidates = Candidates();
  while (at_ < candidates.size()) {
    const uint32_t slot = candidates[at_++];
    if (slot < next_) continue;
    next_ = slot + 1;
    if (entries[slot].linked) return entries[slot].block;
  }
  // The blocks appended since the collection, every one as the list's own
  // walk reaches them.
  next_ = std::max(next_, collectedEnd_);
  while (next_ < entries.size()) {
    const Entry& entry = entries[next_++];
    if (entry.linked) return entry.block;
  }
  return nullptr;
}
