/*
 * Presents the standard doclet's options and marks those that depend on the JDK in use. The offers
 * table pairs a control with the tool and the option it stands for; the constructor hands it to
 * marks_, which lives as long as the page. On initialisation the base page binds the controls to
 * the catalogue's settings, and marks_ is then given the JDK that JAVA_PATH names. Values travel
 * through the base page alone, so the code here deals just with tips and marks.
 */
#include "settings/DocletOptionsPage.h"

#include <iterator>

#include "resources/templates/DocletOptionsPageIds.h"
#include "settings/Settings.h"
#include "tools/Jdk.h"

namespace id = tpl::docletOptionsPage;

namespace {

// The row of 0 and nullptr closes the table, so new rows go above it. More controls have a tip
// than an offer: jdocWindowtitle and jdocLink, for example, appear here but not among the offers.
const ToolTip toolTips[] = {
    {id::jdocWindowtitle, "Title to be placed in the HTML <title> tag"},
    {id::jdocDoctitle, "Title to be placed near the top of the overview summary file"},
    {id::jdocHeader, "Header text to be placed at the top of each output file"},
    {id::jdocFooter, "Footer text to be placed at the bottom of each output file"},
    {id::jdocBottom, "Text to be placed at the bottom of each output file"},
    {id::jdocLink, "Create links to already existing javadoc-generated documentation of external referenced classes"},
    {id::jdocLinkoffline,
     "Use this option instead of -link if, at the time you run javadoc, the external document's extdocURL can't be "
     "used"},
    {id::jdocGroup,
     "Separate packages on overview page into whatever groups you specify (groupheading  "
     "packagepattern:packagepattern:...)"},
    {id::jdocDocencoding, "Encoding of the generated HTML files"},
    {id::jdocCharset, "HTML character set for the document"},
    {id::jdocNoqualifier,
     "Usage: \"all  |  packagename1:packagename2:... \" to omit qualifying package names for class names in output"},
    {id::jdocAuthor, "Include the @author text in the generated documents"},
    {id::jdocBreakiterator,
     "Uses the sentence break iterator to determine the end of the first sentence. Recommended for JDK1.4"},
    {id::jdocDocfilessubdirs,
     "Enables deep copying of \"doc-files\" folders, i.e. subfolders and all contents are recursively copied to the "
     "destination"},
    {id::jdocLinksource,
     "Create an HTML version of each source file and add links to them from the standard HTML documentation"},
    {id::jdocSerialwarn, "Generate compile-time warnings for missing @serial tags"},
    {id::jdocSplitindex, "Split the index file into multiple files (alphabetically)"},
    {id::jdocUse, "Include one \"Use\" page for each documented class and package"},
    {id::jdocVersion, "Include the @version text in the generated documents"},
    {id::jdocNocomment,
     "Suppress entire comment body, including the description and all tags, generating only declarations. This "
     "option enables re-using source files originally intended for a different purpose"},
    {id::jdocNodeprecated, "Prevent the generation of any deprecated API in the documentation"},
    {id::jdocNodeprecatedlist,
     "Don't generate the file deprecated-list.html and the link in the navigation bar to that page"},
    {id::jdocNohelp, "Omit the HELP link in navigation bars at top and bottom of each page of output"},
    {id::jdocNoindex, "Omit the index from the generated documents"},
    {id::jdocNonavbar, "Don't generate navigation bar, header and footer, otherwise found at top and bottom of pages"},
    {id::jdocNosince, "Omit from the generated docs the \"Since\" sections associated with the @since tags"},
    {id::jdocNotree, "Omit the class/interface hierarchy from the generated documents"},
    {0, nullptr},
};

// The switches and fields and the options they give javadoc.
const JdkMarks::Offer offers[] = {
    {id::jdocAuthor, JdkTool::Javadoc, "-author"},
    {id::jdocBreakiterator, JdkTool::Javadoc, "-breakiterator"},
    {id::jdocCharset, JdkTool::Javadoc, "-charset"},
    {id::jdocDocfilessubdirs, JdkTool::Javadoc, "-docfilessubdirs"},
    {id::jdocLinksource, JdkTool::Javadoc, "-linksource"},
    {id::jdocSerialwarn, JdkTool::Javadoc, "-serialwarn"},
    {id::jdocSplitindex, JdkTool::Javadoc, "-splitindex"},
    {id::jdocUse, JdkTool::Javadoc, "-use"},
    {id::jdocVersion, JdkTool::Javadoc, "-version"},
    {id::jdocNocomment, JdkTool::Javadoc, "-nocomment"},
    {id::jdocNodeprecated, JdkTool::Javadoc, "-nodeprecated"},
    {id::jdocNodeprecatedlist, JdkTool::Javadoc, "-nodeprecatedlist"},
    {id::jdocNohelp, JdkTool::Javadoc, "-nohelp"},
    {id::jdocNoindex, JdkTool::Javadoc, "-noindex"},
    {id::jdocNonavbar, JdkTool::Javadoc, "-nonavbar"},
    {id::jdocNosince, JdkTool::Javadoc, "-nosince"},
    {id::jdocNotree, JdkTool::Javadoc, "-notree"},
};

}  // namespace

// The base page is complete before marks_ is built, so marks_ can be given a reference to it. The
// offers are passed as a begin and end taken from the array itself: unlike the tips they need no
// closing row, and a row added to the array is taken along without a change here.
DocletOptionsPage::DocletOptionsPage(ui::Dialog* parent)
    : CataloguePage(id::templateId, toolTips, parent), marks_(*this, {std::begin(offers), std::end(offers)}) {}

bool DocletOptionsPage::onInitDialog() {
  // The base call comes first because it builds the binding table; the marks are laid over a page
  // that is already set up.
  CataloguePage::onInitDialog();
  // JAVA_PATH is read at each initialisation, so the marks follow the tools folder set at that
  // time and not the one at construction.
  marks_.show(Jdk::of(theSettings().JAVA_PATH));
  return true;
}
