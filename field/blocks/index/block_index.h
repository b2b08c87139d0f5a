// The field's blocks filed by the stage cells their hit and body rectangles
// cover, so that a rectangle query visits only the blocks near it, and
// visits them in list order, as a walk of the whole list would: whatever
// "the last block found wins" or "the first one stops" means, it means the
// same here.
//
// The grid is the stage's 80 x 45 cells. A cell outside the stage folds onto
// it (its column and row taken modulo the grid's), so a block anywhere shares
// cells with every rectangle it can meet; a span wider than the grid covers
// every column (or row). A block whose area is unbounded (an edge that is not
// a finite number, or far away) is kept apart and visited by every query; a
// query whose area is unbounded visits every block.
//
// The index watches the block list: an appended block is filed at once, an
// unlinked one leaves it. A block that moves or changes its rectangles is
// filed again by Refile (the platforms and pickups that move do so as they
// move).
//
// A walk gives the linked blocks filed where its area lies, in list order.
// It reads the list as it is at each step: a block unlinked before the walk
// reaches it is passed, a block appended during the walk is reached at the
// end (as every one after the walk's start is), and a block filed again
// during the walk is looked for in its new cells. A walk may ask for a new
// area between blocks (a player who was pushed out of a wall); the blocks
// after the last one given are then looked for in it. Walks nest, and each
// counts as a walk of the list: a block unlinked meanwhile lives on until
// the walk ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "field/blocks/block.h"
#include "field/blocks/index/block_area.h"
#include "field/object_list.h"

class BlockIndex final : public ObjectList<Block>::Watcher {
 public:
  static constexpr int32_t kColumns = 80;
  static constexpr int32_t kRows = 45;

  // Files the blocks already in the list and watches it from now on.
  explicit BlockIndex(ObjectList<Block>& blocks);
  ~BlockIndex();
  BlockIndex(const BlockIndex&) = delete;
  BlockIndex& operator=(const BlockIndex&) = delete;

  // The cells the block's hit rectangle and body strip cover.
  static BlockArea AreaOf(const Block& block);

  // Files the block again from its position and rectangles; nothing when it
  // is not in the index or its cells are the same.
  void Refile(const Block& block);

  class Walk {
   public:
    Walk(BlockIndex& index, const BlockArea& area);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The next linked block after the last one given that is filed where
    // the area lies; null when there is none.
    Block* Next(const BlockArea& area);
    Block* Next() { return Next(area_); }

   private:
    void Collect();
    std::vector<uint32_t>& Candidates() { return *index_->buffers_[depth_]; }

    BlockIndex* index_;
    // A block unlinked during the walk stays until the walk ends, so the
    // block in hand stays readable.
    ObjectList<Block>::WalkGuard listWalk_;
    BlockArea area_;
    std::size_t depth_;
    std::size_t at_ = 0;          // the next candidate to give
    uint32_t next_ = 0;           // the first slot not passed yet
    uint32_t collectedEnd_ = 0;   // the slots that existed when collected
    uint64_t refiles_ = 0;        // the index's refile count when collected
  };

  // A walk for a range-based for loop.
  class Near {
   public:
    Near(BlockIndex& index, const BlockArea& area) : walk_(index, area) {}
    class iterator {
     public:
      Block* operator*() const { return block_; }
      iterator& operator++() {
        block_ = walk_->Next();
        return *this;
      }
      friend bool operator==(const iterator& a, const iterator& b) { return a.block_ == b.block_; }

     private:
      friend class Near;
      iterator(Walk* walk, Block* block) : walk_(walk), block_(block) {}
      Walk* walk_;
      Block* block_;
    };
    iterator begin() { return iterator(&walk_, walk_.Next()); }
    iterator end() { return iterator(&walk_, nullptr); }

   private:
    Walk walk_;
  };
  Near Meeting(const BlockArea& area) { return Near(*this, area); }
  Near Meeting(const EntityRect& rect) { return Near(*this, BlockArea::Of(rect)); }

  // The first block in list order whose hit rectangle the rectangle meets
  // while it is solid (HitsSolidRect without force) or, when platforms
  // count, whose body strip it meets while it is a platform; null when there
  // is none.
  Block* FirstSolid(const EntityRect& rect, bool platformsToo = false);
  // Whether the rectangle touches a solid block.
  bool TouchesSolid(const EntityRect& rect) { return FirstSolid(rect) != nullptr; }

  // Linked blocks filed.
  std::size_t size() const { return linked_; }

 private:
  struct Entry {
    Block* block;
    BlockArea area;
    uint32_t stamp;
    bool linked;
  };
  // One slot filed in one cell, and the cell's next node.
  struct CellNode {
    uint32_t slot;
    uint32_t next;
  };
  static constexpr uint32_t kNoNode = UINT32_MAX;

  void Appended(Block& block) override;
  void Unlinked(Block& block) override;

  // The slot of the block's linked entry; kNoNode when it has none here.
  uint32_t SlotOf(const Block& block) const;
  template <class Each>
  void ForEachCell(const BlockArea& area, Each&& each);
  void File(uint32_t slot);
  void Unfile(uint32_t slot);
  uint32_t NextStamp();
  // Drops the entries of unlinked blocks once no walk runs.
  void Compact();

  ObjectList<Block>* blocks_;
  std::vector<Entry> entries_;   // in list order
  std::size_t linked_ = 0;       // entries still linked
  // Each cell's slots are a chain of nodes in one array, with the nodes of
  // unfiled slots reused: filing a stage's blocks allocates only when the
  // array grows past its largest size so far, and a new scene allocates
  // nothing for its empty cells. The order within a cell means nothing: a
  // walk sorts what it collects.
  std::array<uint32_t, size_t{kColumns} * kRows> cells_;  // first node, or kNoNode
  std::vector<CellNode> nodes_;
  uint32_t freeNodes_ = kNoNode;
  std::vector<uint32_t> apart_;  // blocks of an unbounded area
  std::vector<std::unique_ptr<std::vector<uint32_t>>> buffers_;  // one per walk depth
  std::size_t walks_ = 0;
  std::size_t unlinked_ = 0;
  uint32_t stamp_ = 0;
  uint64_t refiles_ = 0;
};
