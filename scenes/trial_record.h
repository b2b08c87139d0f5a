// The trial record "Trial_o.dat": the best grade reached in each of the
// nine trial stages, kept beside the program as a plain 2048-byte file with
// no header or checksum. Byte 11 n holds the grade of trial stage 90 + n
// (0 never graded, 1 best to 5 worst); byte 3 becomes 'A' once every stage
// has a grade and byte 4 'K' once every grade is the best. Nothing reads the
// two marks; every other byte is carried as the image holds it.
#pragma once
#include <cstdint>

constexpr const char* kTrialRecordPath = "Trial_o.dat";
constexpr int kTrialRecordSize = 2048;
// The first trial stage's number; the nine run from here.
constexpr int kTrialStageBase = 91;
constexpr int kTrialStageCount = 9;
// The grades' offsets step by this; the reader also takes a tenth entry at
// 10 steps, which no screen uses.
constexpr int kTrialGradeStride = 11;
constexpr int kTrialCompletionMarkOffset = 3;
constexpr int kTrialPerfectionMarkOffset = 4;
constexpr uint8_t kTrialCompletionMark = 'A';
constexpr uint8_t kTrialPerfectionMark = 'K';
// The result screen's grades run 0 (best) to 4; the record stores them one
// higher, keeping 0 for "never graded".
constexpr int kTrialWorstGrade = 4;

// Reads the file into GameState::trialRecordImage and copies the ten grade
// entries into GameState::trialResults. A missing file is created (and the
// results keep what they held); one that exists but cannot be read is
// cleared as a new one in memory only and never written this run; a short
// one leaves the rest of the image as it was.
void ReadTrialRecord();
// Clears the image's first 100 bytes and writes the whole image as the file,
// then waits 500 ms.
void CreateTrialRecord();
// Stores the result screen's grade (0..4) for GameState::stageId when it is
// better than the one recorded, sets the marks, writes the whole image as
// the file and waits 500 ms. Relies on the image still holding what
// ReadTrialRecord read.
void SaveTrialRecord(int grade);
