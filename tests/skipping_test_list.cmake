# The cases that skip where the machine lacks what they check (a "Suite."
# prefix names a whole suite): SDL's own bytes, held only on SDL 2.26 on
# x86-64; an MP3 encoder; enough file descriptors; the packer tool. A case
# that needs an ordinary user runs as one under root too
# (tests/common/ordinary_user.h), so it is not here. In a batched build they
# are batched apart from the other cases; a test of them in which a case
# skipped shows as skipped in ctest, and any other case that skips fails its
# test (cmake/test_batches.cmake).
set(MC_SKIPPING_TESTS
  SoftBlitOracle.
  SoftCopyOracle.
  SoftFillOracle.
  SoftCopyEx.ChosenDrawsMatchTheSoftwareRenderer
  SoftCopyEx.RandomDrawsMatchTheSoftwareRenderer
  OwnDrawingFixture.EveryDrawLeavesTheBytesSdlsRendererLeaves
  SoundLoadTest.DecodesMp3
  ArchiveCache.AFullCacheLetsPathsFallThroughToDisk
  ArchivePacker.QrvpackCommand
  KitInstanceLockPlace.EachUserHoldsALockOfItsOwn)
