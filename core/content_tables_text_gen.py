#!/usr/bin/env python3
"""Writes core/content_tables_text.cpp: the game's texts as Shift-JIS (CP932)
bytes in their fixed-width fields.

The game draws and compares its texts as CP932 bytes, so the tables hold those
bytes; this script keeps the readable UTF-8 text beside each entry. Run it
again after editing a text:  python3 core/content_tables_text_gen.py
Given a path, it writes there instead (the tests compare that output with the
checked-in file).
"""
import os
import sys

# name, entries, width, {index: text}; indices not listed stay empty.
TABLES = []


def table(name, entries, width, texts, comment):
    if isinstance(texts, list):
        texts = {i: t for i, t in enumerate(texts) if t is not None}
    TABLES.append((name, entries, width, texts, comment))


table("CastMessages", 20, 43, {
    1: "イオナズンを唱えた", 2: "灼熱の炎を吐いた", 3: "ギガデインを唱えた",
    4: "地獄からいかずちを呼び寄せた", 5: "シルバーストリーム", 6: "テラグロウ",
    7: "コメットシャワー", 8: "ルミナスバースト", 9: "ファイナルルミナスバースト",
    10: "昼と夜の鎖", 11: "明と暗の天秤", 12: "古塔に眠る白蛾", 13: "朝と宵の狭間",
    14: "光輪障壁", 15: "イオグランデを唱えた", 16: "煉獄火炎を放った",
    17: "全ての魔力を解き放った"},
    "Cast and spell texts of enemies and bosses; entry 0 empty.")

table("FoodItemNames", 8, 16, {
    1: "キャンディ", 2: "クッキー", 3: "ケーキ", 4: "ミルク", 5: "紅茶",
    6: "赤ワイン", 7: "朱札"},
    "Consumable names by item 1 to 7; entry 0 empty.")

table("AccessoryNames", 42, 40, {
    1: "ネックレス", 2: "ラリエット", 3: "エナジーピアス", 4: "シャーマンピアス",
    5: "スピリチュアルピアス", 6: "サークレット", 7: "サークレットオブナイトメア",
    8: "シルバーリング", 9: "リング オブ アグニ", 10: "リング オブ アスモデウス",
    11: "リング オブ アヴァドン", 12: "リング オブ アモン", 13: "破壊のチョーカー",
    14: "集中のメダイユ", 15: "覚醒のメダイユ", 16: "レゴリスバングル",
    17: "ディフレクションバングル", 18: "鋼鉄のドロワーズ", 19: "ウィングヒール",
    20: "デビルウィングヒール", 21: "赤いくつ", 22: "古びた懐中時計",
    23: "ダイヤのトルク", 24: "黄金のトルク", 25: "銀のペンダント",
    26: "金のペンダント", 27: "漆黒のブローチ", 28: "暗黒のブローチ",
    29: "ゴーストエムブレム", 30: "ファントムエムブレム", 31: "ブラッディティアーズ",
    32: "ヴァンパイアリング", 33: "ミルテ人形", 34: "ウィザードハット",
    35: "光学迷彩", 36: "マジカルリボン", 37: "ゴスペルリング"},
    "Accessory names by accessory id 1 to 37; 0 and 38 to 41 empty.")

table("KeyItemNames", 30, 25, {
    1: "１階西T字路の鍵", 2: "訓練場の鍵", 3: "ダイニングの鍵", 4: "厨房の鍵",
    5: "エントランスの鍵", 6: "魔道部屋の鍵", 7: "レッドオーブ", 8: "ブルーオーブ",
    9: "イエローオーブ", 10: "パープルオーブ", 11: "グリーンオーブ",
    12: "シルバーオーブ", 13: "書斎の鍵", 14: "ミルテの部屋鍵",
    15: "ワインセラーの鍵", 16: "貯蔵庫２の鍵", 17: "時計塔入り口の鍵",
    18: "蓄音機の鍵", 20: "ミルテ人形", 21: "千歳人形", 22: "ロゼル人形",
    23: "セレスタ人形", 24: "ハルカ人形"},
    "Key-item names; entries 0, 19 and 25 to 29 empty.")

table("EquipmentNames", 7, 25, {
    1: "ラミアスの剣", 2: "オルゴーの鎧", 3: "スフィーダの盾", 4: "セバスの兜",
    5: "盗賊の鍵", 6: "真実のオーブ"},
    "Equipment pick-up names; entry 0 empty.")

table("AchievementTitles", 32, 40, [
    "ミストチェイサーの開始", "異変のはじまり", "もう一人のミストチェイサー",
    "正しいソウルの使い方", "至高の剣術", "至高の本職", "みなぎる力", "戦術指南",
    "念には念を", "巫女の力", "一通りの探索", "残る箇所は一つ", "押し寄せる幽の影",
    "屈しない人なる力", "汚染された巫女", "隅から隅まで", "完全な浄化",
    "瑠璃様、行ってきます", "斬れないものはあまり無い！", "体が・・・軽い",
    "本気で行きます・・・", "臨機応変です", "だいたい廻りました",
    "瑠璃様、すみません･･･", "一つも逃さない", "掃除完了です", "何も要りません・・・",
    "そして確信へ・・・", "日常への帰還", "ひどい仕打ち", "極めし者", "パーフェクト巫女"],
    "Achievement titles by achievement id - 1.")

table("AchievementDescriptions", 32, 84, [
    "竹林ステージをクリアした", "初めてゴースト状態になった", "千晶と出会った",
    "何か一つスキル・アイテムを獲得した", "刀スキルを全て獲得した",
    "スペルを全て獲得した", "強化を全て獲得した", "特殊能力を全て獲得した",
    "全てのアイテムを同時に所有した", "初めて人形を封印撃破した",
    "基本ステージ6種をクリアした", "月の回廊をクリアした", "闇の回廊をクリアした",
    "通常エンディングを見た", "ゴーストエンディングを見た", "全ての標的を破壊した",
    "全てのステージを浄化した", "千晶　新規スタート", "千晶　刀スキルを全て獲得した",
    "千晶　スペルを全て獲得した", "千晶　強化を全て獲得した",
    "千晶　特殊能力を全て獲得した", "千晶　基本ステージ6種をクリアした",
    "千晶　エンディングを見た", "千晶　全ての標的を破壊した",
    "千晶　全てのステージを浄化した",
    "千晶　スキルを一つも習得せずにエンディングを見た", "最終　新規スタート",
    "最終　人間エンディングを見た", "最終　ゴーストエンディングを見た",
    "最終　全ての標的を破壊し、全てのステージを浄化した", "全ての実績を獲得した。"],
    "Achievement descriptions by achievement id - 1.")

table("MedalNames", 5, 14, {1: "ブロンズ", 2: "シルバー", 3: "ゴールド", 4: "プラチナ"},
      "Medal names by rank 1 bronze to 4 platinum; entry 0 empty.")

table("RoomNames1F", 28, 28, [
    "エントランス左", "エントランス右", "メイドの控室１", "客間１", "大客間右", "大客間下",
    "西廊下Ｔ字路", "東廊下Ｔ字路", "居住区十字路", "メイドの部屋１", "メイドの部屋２",
    "メイドの部屋３", "メイドの部屋４", "メイドの部屋５", "メイドの部屋６", "大浴場",
    "ハルカの訓練場", "ハルカの部屋", "メイド長の部屋左", "メイド長の部屋右",
    "ダイニングルーム右", "ダイニングルーム左", "厨房", "図書室下", "図書室右",
    "セレスタの部屋", "倉庫１", "時計塔１階"],
    "Room names of the mansion's first floor, in index order.")

table("RoomNames2F", 21, 34, [
    "エントランス右", "エントランス左", "リラクゼーションルーム", "クローゼットルーム",
    "肖像画の部屋", "書斎", "魔導部屋上", "魔導部屋下", "ミルテの部屋下",
    "ミルテの部屋上", "ミルテの部屋左", "倉庫２", "月見のテラス右", "月見のテラス下",
    "メイドの控室２上", "メイドの控室２左", "客間２", "ミルテのバルコニー",
    "ミルテの隠し部屋", "隠し通路", "時計塔２階"],
    "Room names of the second floor.")

table("RoomNames3F", 6, 22, [
    "屋根裏部屋１", "屋根裏部屋２右", "屋根裏部屋２左", "テラス右", "テラス上", "時計塔３階"],
    "Room names of the third floor.")

# The clock tower's fourth and fifth floors have one room each; their field
# width is ours to choose, so they take the width of the third floor's.
table("RoomNames4F", 1, 22, ["時計塔４階"], "Room name of the clock tower's fourth floor.")
table("RoomNames5F", 1, 22, ["時計塔５階"], "Room name of the clock tower's fifth floor.")

table("RoomNamesB1", 10, 22, [
    "階段", "貯蔵庫T字路", "ワインセラー", "貯蔵庫１右", "貯蔵庫１左", "貯蔵庫２",
    "安眠室上", "安眠室左", "階段空間１", "時計塔地下１階"],
    "Room names of the first basement.")

table("RoomNamesB2", 7, 31, [
    "階段空間２", "ロゼルの部屋上", "ロゼルの部屋左", "玩具部屋右", "玩具部屋左",
    "謎の部屋", "時計塔地下２階"],
    "Room names of the second basement.")

# The field's message banners by BannerKind (core/banner_kind.h). Kinds 1, 2
# and 14 hold the format the item's name fills; kind 40 draws a CastMessages
# entry instead; kinds without a text show the empty banner frame.
table("BannerTexts", 41, 32, {
    1: "%s を入手した", 2: "%s を入手した", 3: "鍵がかかっている", 4: "後戻りはできない",
    5: "ランス・オブ・ヴェスパーを習得", 6: "ナイトクラウンを習得", 7: "クリムゾンリングを習得",
    8: "逃げるわけにはいかない！", 9: "全ての敵を倒したようだ・・・", 10: "イオナズンを唱えた",
    11: "灼熱の炎を吐いた", 12: "ギガデインを唱えた", 13: "地獄からいかずちを呼び寄せた",
    14: "%s を入手した", 15: "飛行が可能になった", 16: "大ジャンプが可能になった",
    17: "出られない！", 18: "魔導結晶を手に入れた", 19: "扉の封印が解けた",
    20: "扉が封印されている・・・", 21: "ラミアスの剣を手に入れた", 22: "オルゴーの鎧を手に入れた",
    23: "スフィーダの盾を手に入れた", 24: "セバスの兜を手に入れた", 25: "盗賊の鍵を手に入れた",
    26: "真実のオーブを手に入れた", 28: "どこか鍵の開く音がした・・・", 30: "シルバーストリーム",
    31: "テラグロウ", 32: "コメットシャワー", 33: "ルミナスバースト"},
    "Message banner texts by banner kind; kinds 1, 2 and 14 are formats for the item's name.")


# The skill screen's descriptions: for each page (1..5), character (1, 2)
# and slot (0..9) five lines. Page 3 has one table that both characters
# read. Only the first entry's text is the game's own; the others name
# their page and slot and leave the other lines empty.
SKILL_PAGE_NAMES = ["刀スキル", "スペル", "強化", "特殊能力", "アイテム"]
SKILL_DESCRIPTION_LINES = 5
SKILL_DESCRIPTION_WIDTH = 102
SKILL_DESCRIPTIONS_GIVEN = {
    (1, 1, 0): ["刀ボタンを押しっぱなしにすることで、チャージすることが可能。",
                "一閃と併用することは出来ない。",
                "最大HPが１増加する。",
                "強化 1：威力が増す。",
                "強化 2～3：さらに威力が増し、攻撃範囲も広がる。"],
}


def skill_description(page, character, slot):
    if page == 3:
        character = 1  # one table for both characters
    given = SKILL_DESCRIPTIONS_GIVEN.get((page, character, slot))
    if given is not None:
        return given
    line = "%s　スロット%d" % (SKILL_PAGE_NAMES[page - 1], slot + 1)
    return [line] + [""] * (SKILL_DESCRIPTION_LINES - 1)


def skill_descriptions():
    out = ["// Skill descriptions by page - 1, character - 1, slot and line; page 3's",
           "// two tables are one text.",
           "const char SkillDescriptions[5][2][10][%d][%d] = {" %
           (SKILL_DESCRIPTION_LINES, SKILL_DESCRIPTION_WIDTH)]
    for page in range(1, 6):
        out.append("    {  // page %d" % page)
        for character in (1, 2):
            out.append("        {  // character %d" % character)
            for slot in range(10):
                out.append("            {  // slot %d" % slot)
                for text in skill_description(page, character, slot):
                    raw = text.encode("cp932")
                    if len(raw) >= SKILL_DESCRIPTION_WIDTH:
                        sys.exit("skill description %d/%d/%d needs %d bytes" %
                                 (page, character, slot, len(raw) + 1))
                    out.append(("                %s,  // %s" % (literal(raw), text)).rstrip())
                out.append("            },")
            out.append("        },")
        out.append("    },")
    out.append("};")
    out.append("")
    return out


def literal(raw):
    # Every byte as an escape: no trail byte can be read as a backslash or a
    # quote, and no escape can swallow the character after it.
    return '"' + "".join("\\x%02x" % b for b in raw) + '"'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "content_tables_text.cpp")
    out = [
        "// Generated by core/content_tables_text_gen.py; edit the texts there.",
        "// The game's texts as Shift-JIS (CP932) bytes in fixed-width, zero-padded",
        "// fields; the readable text stands beside each entry.",
        '#include "core/banner_kind.h"',
        '#include "core/content_tables.h"',
        "",
    ]
    for name, entries, width, texts, comment in TABLES:
        out.append("// " + comment)
        out.append("const char %s[%d][%d] = {" % (name, entries, width))
        for i in range(entries):
            text = texts.get(i, "")
            raw = text.encode("cp932")
            if len(raw) >= width:
                sys.exit("%s[%d] needs %d bytes, the field holds %d" % (name, i, len(raw) + 1, width))
            out.append(("    %s,  // %d %s" % (literal(raw), i, text)).rstrip())
        out.append("};")
        out.append("")
    out.extend(skill_descriptions())
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
