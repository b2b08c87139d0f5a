# The cases that take longest in the sanitizer build (the whole-game
# replays, the block index's random queries, the threads of large blocks):
# each runs as a ctest test of its own, started first (tests/slow_tests.cmake)
# so that on two cores none starts last and leaves a core waiting on it.
set(MC_SLOW_TESTS
  StageWalkDemo.ANewGamesFirstStageIsWalkedToItsExitIntoStageTwo
  MansionDemo.TheGallerysTalkAreaOpensTheFloorMapWhoseRoomThreeEntersStageFive
  EndRollDemo.TheFirstClearsRollListsItsUnlocksAndLeavesThemInTheSettingsOnTheWayToTheLogo
  StoryDemo.ANewGamePlaysThePrologueAndReachesTheField
  StoryDemo.TheProloguesTelopShowsItsTitleOverBlack
  FieldSceneDemo.TheCaptureShowsBothMistLayersWhereTheyAreDrawn
  DemoStartUp.TheRunCommandsSetShowsTheLogo
  DemoFiles.TheSameSetComesOutByteForByte
  PlayerDemo.TheFirstCharactersSlotWalksStrikesAndCasts
  RetryDemo.PauseRetryPassesThroughTheRestartSceneToANewField
  OptionSkillDemo.OptionsKeysAndBackThenTheSkillScreenFromAreaSelect
  BlockIndex.AWalkMeetsWhatTheFullWalkMeetsWhileBlocksBreakUnlinkAppendAndMove
  BlockIndex.EveryDemoStageAnswersRandomQueriesAsTheFullWalkWhileItsBlocksMove
  CommonTablesTest.OnlyTheFirstShotSheetIsChecked
  ScreenTest.WaitingAndScrollingLastTheirFrames
  TitleRun.EachSeedPlaysOneOfTheThreeVoicesAndAllThreeOccur
  LargeBlocks.BlocksOfEverySizeFromSeveralThreadsKeepTheirBytes)
