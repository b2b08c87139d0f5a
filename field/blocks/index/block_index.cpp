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
  cells_.fill(kNoNode);
  for (Block* block : blocks) Appended(*block);
  blocks.Watch(this);
}

BlockIndex::~BlockIndex() { blocks_->Watch(nullptr); }

Block* BlockIndex::FirstSolid(const EntityRect& r, bool platformsToo) {
  for (Block* block : Meeting(r)) {
    if (block->HitsSolidRect(r.left, r.top, r.right, r.bottom, 0)) return block;
    if (platformsToo && block->PlatformOverlaps(r.left, r.top, r.right, r.bottom)) return block;
  }
  return nullptr;
}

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
  ForEachCell(area, [this, slot](uint32_t& head) {
    uint32_t node = freeNodes_;
    if (node != kNoNode) {
      freeNodes_ = nodes_[node].next;
    } else {
      node = static_cast<uint32_t>(nodes_.size());
      nodes_.push_back({});
    }
    nodes_[node] = CellNode{slot, head};
    head = node;
  });
}

void BlockIndex::Unfile(uint32_t slot) {
  const BlockArea& area = entries_[slot].area;
  if (area.unbounded) {
    apart_.erase(std::remove(apart_.begin(), apart_.end(), slot), apart_.end());
    return;
  }
  ForEachCell(area, [this, slot](uint32_t& head) {
    uint32_t* link = &head;
    while (*link != kNoNode) {
      const uint32_t node = *link;
      if (nodes_[node].slot != slot) {
        link = &nodes_[node].next;
        continue;
      }
      *link = nodes_[node].next;
      nodes_[node].next = freeNodes_;
      freeNodes_ = node;
    }
  });
}

uint32_t BlockIndex::SlotOf(const Block& block) const {
  const uint32_t slot = block.indexSlot;
  // A block of another index, or one unlinked and made anew at the same
  // address, has no linked entry of its own at that slot.
  if (slot >= entries_.size() || entries_[slot].block != &block || !entries_[slot].linked) return kNoNode;
  return slot;
}

void BlockIndex::Appended(Block& block) {
  const auto slot = static_cast<uint32_t>(entries_.size());
  entries_.push_back(Entry{&block, AreaOf(block), 0, true});
  block.indexSlot = slot;
  ++linked_;
  File(slot);
}

void BlockIndex::Unlinked(Block& block) {
  const uint32_t slot = SlotOf(block);
  if (slot == kNoNode) return;
  // The cells keep the slot until the next compaction, when a walk starts
  // or ends (so a list emptied at once costs no rebuilds); walks pass it.
  entries_[slot].linked = false;
  --linked_;
  ++unlinked_;
  // An emptied list (a stage built anew in the same scene) leaves an empty
  // index at once rather than every entry it had until the next walk.
  if (linked_ == 0) Compact();
}

void BlockIndex::Refile(const Block& block) {
  const uint32_t slot = SlotOf(block);
  if (slot == kNoNode) return;
  Entry& entry = entries_[slot];
  const BlockArea area = AreaOf(block);
  if (area == entry.area) return;
  Unfile(slot);
  entry.area = area;
  File(slot);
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
  if (linked_ != 0 && (unlinked_ < kCompactAfter || unlinked_ * 4 < entries_.size())) return;
  // In place, keeping the list order.
  std::size_t kept = 0;
  for (const Entry& entry : entries_)
    if (entry.linked) entries_[kept++] = Entry{entry.block, entry.area, 0, true};
  entries_.resize(kept);
  cells_.fill(kNoNode);
  nodes_.clear();
  freeNodes_ = kNoNode;
  apart_.clear();
  for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
    entries_[slot].block->indexSlot = slot;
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
  auto take = [&](const uint32_t slot) {
    Entry& entry = entries[slot];
    if (slot < next_ || !entry.linked || entry.stamp == stamp) return;
    entry.stamp = stamp;
    candidates.push_back(slot);
  };
  const std::vector<CellNode>& nodes = index_->nodes_;
  index_->ForEachCell(area_, [&](const uint32_t head) {
    for (uint32_t node = head; node != kNoNode; node = nodes[node].next) take(nodes[node].slot);
  });
  for (const uint32_t slot : index_->apart_) take(slot);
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
