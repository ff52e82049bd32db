/*
 * Builds the help menu from one flat table. Each entry carries a depth, and the walk keeps a stack
 * of open menus, so each line lands in the menu for its depth. A line followed by a deeper one
 * becomes a submenu instead of an item. Entries can be hidden, and the single entry of the maker
 * kind is handed back to the caller to connect.
 */
#include "ui/help_menu.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <iterator>
#include <vector>

#include "app/web_links.h"

namespace pelnaro::ui {
namespace {

// kPlain is an ordinary item, kHidden is added but not shown, and kMakerPage marks the item that
// AddHelpTree returns.
enum class HelpItem { kPlain, kHidden, kMakerPage };

// One line of the help tree. Depth 0 lines sit in the help menu itself, depth
// n + 1 lines in the submenu of the nearest depth n line above them; a line
// that has deeper lines below it is a submenu. "-" is a separator.
struct HelpLine {
  // The first line must have depth 0, and no line may be more than one deeper than the line before
  // it. Otherwise the walk's stack has no menu at that depth.
  int depth;
  const char* caption;
  HelpItem kind = HelpItem::kPlain;
  // The object name given to the item or submenu; null gives an empty name.
  const char* name = nullptr;
};

// The captions are fixed texts, their leading ideographic and ASCII spaces
// included: they indent the lines of the help text.
constexpr HelpLine kHelpTree[] = {
    {0, "簡単な使い方"},
    {1, "【前準備】"},
    {2, "(1) まず、「レース名」を入力します"},
    {2, "　　（レース名が初期ファイル名になります）"},
    {2, "(2) 次に、「名称」を一つずつ入力します（空欄も可）"},
    {2, "(3) その後、[オッズ連続入力] ボタンをクリックし、オッズを入力します"},
    {2, "    （「編集」ボタンで個々のオッズ変更もできます）"},
    {2, "-"},
    {2, "※最低限、各オッズが入力されていれば、計算はできます"},
    {2, "※「寸評」はメモ欄として使ってください"},
    {1, "【実行】"},
    {2, "前準備が終わったら、[計算実行] ボタンをクリックすると、"},
    {2, "各馬券の「枚数」が計算されます"},
    {2, "（各馬券の左側にあるチェックボックスに、チェックがあるものだけ"},
    {2, "　使用して計算を行ないます）"},
    {2, "-"},
    {2, "実際の馬券を買うときは、各馬券の「枚数」の欄を見て、"},
    {2, "購入してください"},
    {2, "-"},
    {2, "・選んだ馬券のトータル購入額は「購入額」に表示されます"},
    {2, "　自分の予算に収まっているかを確認してください"},
    {2, "・ 「目標」の％を増やすと、元を取るよりも多く稼ぐような"},
    {2, "　計算ができます（ただし購入額も連動して増えます）"},
    {2, "・計算後の購入額が物足りないときは、「口数」を増やすと、"},
    {2, "　購入額が 「購入額×口数」 に増えます"},
    {1, "【ファイル】"},
    {2, "レース情報を保存し、あとでまた確認/編集をしたい場合、"},
    {2, "「名前をつけて保存」や「上書き保存」を利用して下さい"},
    {2, "-"},
    {2, "保存したファイルは「開く」メニューで開いてください"},
    {1, "【結果】"},
    {2, "レース後、「結果」欄に勝敗をメモして、保存しておくと、"},
    {2, "備忘録っぽく使えるかもしれません"},
    {0, "-"},
    {0, "このソフトの目的"},
    {1, "せっかく馬券が当たったのに、トータルで多く買いすぎて、"},
    {1, "元が取れなかった・・・ということがあります。"},
    {1, "「Pelnaro」は、自分が予想した馬券の"},
    {1, "どの馬券が当たっても、元が取れるように、自動で枚数を"},
    {1, "計算してくれるソフトです。"},
    {0, "その他", HelpItem::kPlain, "Help2"},
    {1, "仕様"},
    {2, "【仕様・制限値】"},
    {2, "  ・レース名文字数 → 全角24文字/半角48文字まで"},
    {2, "　・寸評、結果文字数 → 全角36文字/半角72文字", HelpItem::kHidden},
    {2, "  ・名称文字数 → 全角12文字/半角24文字まで"},
    {2, "  ・オッズ → 1.1～999.9"},
    {2, "  ・目標 → 10～2000％ (5％刻み)"},
    {2, "  ・口数 → 1～100口"},
    {2, "  ・1つの馬券の枚数 → 1～999枚"},
    {2, "  ・購入額 → 1000万円以下"},
    {2, "　・ファイルに保存される項目"},
    {2, "　　「レース名」「寸評」「各名称」「オッズ」「枚数」"},
    {2, "　　「チェックの有無」「目標」「口数」「結果」"},
    {2, "【注意事項】"},
    {2, "  ・「予想額」は目安のため、実際の当選額とは一致しません"},
    {2, "　・保存ファイルの拡張子は「*.race」です"},
    {2, "　・raceファイルはテキストベースのデータですが、手作業での"},
    {2, "　　編集は動作保証外となります"},
    {1, "免責"},
    {2, "本ソフトはフリーソフトです 再配布も自由です"},
    {2, "表示される枚数、金額は目安としてお使い下さい"},
    {2, "本ソフトを使用してのPCトラブル、金銭トラブル等、"},
    {2, "あらゆるトラブルについて、作者は一切責任を負いかねます"},
    {2, "馬券購入も含め、ご使用は自己責任でお願いいたします"},
    {1, "-"},
    {1, "今後について"},
    {2, "【今後つくかもしれない機能】"},
    {2, "  ・名称連続入力"},
    {2, "  ・オプション、および設定保持"},
    {0, "-"},
    {0, "バージョン情報(&A)", HelpItem::kPlain, "About1"},
    {1, "Ver1.30　　2014/02/02"},
    {2, "【機能追加】"},
    {2, "　・レース名入力支援機能"},
    {2, "-"},
    {2, "【修正】"},
    {2, "　・レース名クリア機能を削除"},
    {2, "　・タブ移動不具合を修正"},
    {2, "　・寸評、結果欄の不具合を修正"},
    {2, "　・ヘルプを修正"},
    {1, "Ver1.20　　2014/01/12"},
    {2, "【機能追加】"},
    {2, "　・寸評、結果のメモ入力/保存機能"},
    {2, "　・JRAホームページへのリンク機能"},
    {2, "-"},
    {2, "【修正】"},
    {2, "　・横長から縦長レイアウトに変更"},
    {2, "　・入力上限値の調整"},
    {2, "　・ファイル不具合を修正"},
    {1, "Ver1.10　　2013/12/29"},
    {2, "【機能追加】"},
    {2, "　・ファイル保存、読み込み機能"},
    {2, "　・口数を増やす機能"},
    {2, "　・各リセットボタン"},
    {2, "　・ヘルプメニューを新規作成"},
    {2, "-"},
    {2, "【修正】"},
    {2, "　・レイアウトを変更"},
    {2, "　・オーバーフロー時の処理を変更"},
    {1, "Ver1.00　　2013/12/23"},
    {2, "とりあえず作成"},
    {1, app::kMakerPageCaption, HelpItem::kMakerPage, "MakerPage1"},
};

}  // namespace

QAction* AddHelpTree(QMenu* help_menu) {
  QAction* maker_page = nullptr;
  // menu_at_depth[d] is the menu that depth d lines go into. Entry 0 is the help menu itself and
  // is never dropped.
  std::vector<QMenu*> menu_at_depth{help_menu};
  for (auto line = std::begin(kHelpTree); line != std::end(kHelpTree); ++line) {
    // Cutting the stack to depth + 1 closes every submenu deeper than this line. For example, a
    // depth 1 line after depth 2 lines cuts the stack from three menus to two, so it goes into the
    // submenu opened by the last depth 0 line.
    menu_at_depth.resize(static_cast<std::size_t>(line->depth) + 1);
    // The innermost open menu, the one this line belongs in.
    QMenu* menu = menu_at_depth.back();
    const QString caption = QString::fromUtf8(line->caption);
    const QString name = QString::fromLatin1(line->name);
    // Whether a line is a submenu depends only on the next line being deeper; the last line of the
    // table is always an item or a separator.
    const auto next = std::next(line);
    // Separators are tested first, so a "-" line never becomes a submenu, even if deeper lines
    // follow it.
    if (caption == QLatin1String("-")) {
      menu->addSeparator();
    } else if (next != std::end(kHelpTree) && next->depth > line->depth) {
      QMenu* submenu = menu->addMenu(caption);
      submenu->setObjectName(name);
      // Both the submenu and the action that opens it in its parent carry the name, so either can
      // be found by it.
      submenu->menuAction()->setObjectName(name);
      // Pushing the submenu makes it the target of the deeper lines that follow.
      menu_at_depth.push_back(submenu);
    } else {
      QAction* item = menu->addAction(caption);
      item->setObjectName(name);
      // A hidden item keeps its place among its neighbours but is not shown.
      if (line->kind == HelpItem::kHidden) item->setVisible(false);
      // Were several lines of this kind, the last would win; the table holds one.
      if (line->kind == HelpItem::kMakerPage) maker_page = item;
    }
  }
  // Null when no line of the maker kind was added as a plain item.
  return maker_page;
}

}  // namespace pelnaro::ui
