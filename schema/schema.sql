-- Kavolta System database schema
-- Firebird 3, SQL dialect 3, database default character set UTF8.
--
-- Conventions
--   Key columns (ID_... of each table, ID of SQL_LOG) are whole numbers and
--   the primary key of their table. The program makes new keys itself: the
--   highest key in use plus one, or 1 when none is (a key is in use while the
--   table or a reference to it holds it), or from the sequences at the end.
--   The primary key makes a colliding insert from a second workstation fail
--   instead of writing a duplicate.
--   References (other ID_... columns) are plain whole numbers without a
--   foreign key: deletes never check them and 0 stands for "none chosen".
--   A reference has the name of the key it holds.
--   Flag words hold "Yes" or "No".
--   Date texts hold "yyyy-MM-dd". ART.MEDIA_DATE is the one real date column.
--   Everything else is free text.
--   Each key column also has a descending index so that the highest key is
--   read without scanning the table.
--
-- The setup program splits this file at lines ending with a semicolon and
-- runs the statements one by one. Lines starting with two dashes are skipped.

-- ---------------------------------------------------------------------------
-- Vocabularies
-- ---------------------------------------------------------------------------

-- Media types
CREATE TABLE MEDTP (
    ID_MEDIA_TP      INTEGER NOT NULL CONSTRAINT PK_MEDTP PRIMARY KEY,
    TP_NAME          VARCHAR(100)
);

-- Media genres
CREATE TABLE MEDGEN (
    ID_MEDIA_GEN     INTEGER NOT NULL CONSTRAINT PK_MEDGEN PRIMARY KEY,
    GEN_NAME         VARCHAR(100)
);

-- Media distributions (shown as "Coverage" in the article search)
CREATE TABLE MEDDIS (
    ID_MEDIA_DIS     INTEGER NOT NULL CONSTRAINT PK_MEDDIS PRIMARY KEY,
    DIS_NAME         VARCHAR(100)
);

-- Media frequencies
CREATE TABLE MEDFRE (
    ID_MEDIA_FRE     INTEGER NOT NULL CONSTRAINT PK_MEDFRE PRIMARY KEY,
    FRE_NAME         VARCHAR(100)
);

-- Media section types
CREATE TABLE MEDSECTP (
    ID_MEDIA_SEC_TP  INTEGER NOT NULL CONSTRAINT PK_MEDSECTP PRIMARY KEY,
    SEC_TP_NAME      VARCHAR(100)
);

-- Article tones
CREATE TABLE TONE (
    ID_TONE          INTEGER NOT NULL CONSTRAINT PK_TONE PRIMARY KEY,
    DESCRIP          VARCHAR(100)
);

-- Article types
CREATE TABLE ARTTP (
    ID_ART_TP        INTEGER NOT NULL CONSTRAINT PK_ARTTP PRIMARY KEY,
    TP_NAME          VARCHAR(100)
);

-- Industries
CREATE TABLE IND (
    ID_IND           INTEGER NOT NULL CONSTRAINT PK_IND PRIMARY KEY,
    IND_NAME         VARCHAR(100)
);

-- Issues of an industry
CREATE TABLE ISS (
    ID_ISSUE         INTEGER NOT NULL CONSTRAINT PK_ISS PRIMARY KEY,
    ID_IND           INTEGER,
    ISSUE_NAME       VARCHAR(150)
);

-- Brand segments of an industry
CREATE TABLE BRASEG (
    ID_BRA_SEG       INTEGER NOT NULL CONSTRAINT PK_BRASEG PRIMARY KEY,
    ID_IND           INTEGER,
    SEG_NAME         VARCHAR(150)
);

-- ---------------------------------------------------------------------------
-- Media and press contacts
-- ---------------------------------------------------------------------------

-- Media outlets
CREATE TABLE MED (
    ID_MEDIA         INTEGER NOT NULL CONSTRAINT PK_MED PRIMARY KEY,
    ID_MEDIA_TP      INTEGER,
    ID_MEDIA_GEN     INTEGER,
    ID_MEDIA_DIS     INTEGER,
    ID_MEDIA_FRE     INTEGER,
    MEDIA_NAME       VARCHAR(200),
    CIRCULATION      VARCHAR(50),
    READERSHIP       VARCHAR(50),
    ADDRESS          VARCHAR(250),
    PHONE            VARCHAR(50),
    FAX              VARCHAR(50),
    WEBSITE          VARCHAR(150),
    MAIL             VARCHAR(150),
    NOTE             VARCHAR(250),
    CITY             VARCHAR(100),
    ZIPCODE          VARCHAR(20)
);

-- Divisions of a media outlet (DIV_CONT is the contact person)
CREATE TABLE MEDDIV (
    ID_MEDIA_DIV     INTEGER NOT NULL CONSTRAINT PK_MEDDIV PRIMARY KEY,
    ID_MEDIA         INTEGER,
    DIV_NAME         VARCHAR(200),
    DIV_CONT         VARCHAR(150),
    DIV_ADD          VARCHAR(250),
    DIV_CITY         VARCHAR(100),
    DIV_ZIP          VARCHAR(20),
    DIV_PHONE        VARCHAR(50),
    DIV_FAX          VARCHAR(50),
    DIV_MAIL         VARCHAR(150),
    DIV_WEB          VARCHAR(150)
);

-- Sections of a media outlet
CREATE TABLE MEDSEC (
    ID_MEDIA_SEC     INTEGER NOT NULL CONSTRAINT PK_MEDSEC PRIMARY KEY,
    ID_MEDIA         INTEGER,
    ID_MEDIA_SEC_TP  INTEGER,
    SEC_NAME         VARCHAR(150)
);

-- Journalists working for a media section
CREATE TABLE MEDJOUR (
    ID_MEDIA_JOUR    INTEGER NOT NULL CONSTRAINT PK_MEDJOUR PRIMARY KEY,
    ID_JOUR          INTEGER,
    ID_MEDIA_SEC     INTEGER,
    ID_MEDIA         INTEGER
);

-- Journalists (JOUR_CODE is the short code used in the reports,
-- JOUR_BIRTHDAY is free text, JOUR_HP the mobile number)
CREATE TABLE JOUR (
    ID_JOUR          INTEGER NOT NULL CONSTRAINT PK_JOUR PRIMARY KEY,
    jour_name        VARCHAR(150),
    jour_code        VARCHAR(50),
    jour_add         VARCHAR(250),
    jour_city        VARCHAR(100),
    jour_zip         VARCHAR(20),
    jour_birthday    VARCHAR(50),
    jour_phone       VARCHAR(50),
    jour_hp          VARCHAR(50),
    jour_mail        VARCHAR(150),
    jour_note        VARCHAR(250)
);

-- Working history of a journalist
CREATE TABLE JOURHIS (
    ID_JOUR_HIS      INTEGER NOT NULL CONSTRAINT PK_JOURHIS PRIMARY KEY,
    ID_JOUR          INTEGER,
    HIS_ORG          VARCHAR(200),
    HIS_TITLE        VARCHAR(200),
    HIS_START        VARCHAR(50),
    HIS_END          VARCHAR(50)
);

-- Selected works of a journalist
CREATE TABLE JOURSEL (
    ID_JOUR_SEL      INTEGER NOT NULL CONSTRAINT PK_JOURSEL PRIMARY KEY,
    ID_JOUR          INTEGER,
    SEL_NAME         VARCHAR(250),
    SEL_MEMO         BLOB SUB_TYPE TEXT,
    SEL_DATE         VARCHAR(50),
    SEL_PATH         VARCHAR(500)
);

-- Persons who can be named in articles (PER_HP is the mobile number)
CREATE TABLE PER (
    ID_PER           INTEGER NOT NULL CONSTRAINT PK_PER PRIMARY KEY,
    PER_NAME         VARCHAR(150),
    PER_TITLE        VARCHAR(150),
    PER_ORG          VARCHAR(200),
    PER_ADD          VARCHAR(250),
    PER_CITY         VARCHAR(100),
    PER_ZIP          VARCHAR(20),
    PER_PHONE        VARCHAR(50),
    PER_HP           VARCHAR(50),
    PER_MAIL         VARCHAR(150)
);

-- ---------------------------------------------------------------------------
-- Client companies
-- ---------------------------------------------------------------------------

-- Client companies. START_DATE and END_DATE are date texts.
-- COM_SHORTNAME prefixes reference numbers and upload file names.
-- COM_STS is "ACTIVE" or "NOT ACTIVE".
CREATE TABLE COM (
    ID_COM           INTEGER NOT NULL CONSTRAINT PK_COM PRIMARY KEY,
    ID_IND           INTEGER,
    COM_NAME         VARCHAR(200),
    COM_ADD          VARCHAR(250),
    COM_CITY         VARCHAR(100),
    COM_ZIP          VARCHAR(20),
    COM_PHONE        VARCHAR(50),
    COM_FAX          VARCHAR(50),
    COM_WEBSITE      VARCHAR(150),
    COM_MAIL         VARCHAR(150),
    COM_NOTE         VARCHAR(250),
    START_DATE       VARCHAR(20),
    END_DATE         VARCHAR(20),
    COM_SHORTNAME    VARCHAR(10),
    COM_STS          VARCHAR(20)
);

-- Divisions of a client company (same columns as MEDDIV)
CREATE TABLE COMDIV (
    ID_COM_DIV       INTEGER NOT NULL CONSTRAINT PK_COMDIV PRIMARY KEY,
    ID_COM           INTEGER,
    DIV_NAME         VARCHAR(200),
    DIV_CONT         VARCHAR(150),
    DIV_ADD          VARCHAR(250),
    DIV_CITY         VARCHAR(100),
    DIV_ZIP          VARCHAR(20),
    DIV_PHONE        VARCHAR(50),
    DIV_FAX          VARCHAR(50),
    DIV_MAIL         VARCHAR(150),
    DIV_WEB          VARCHAR(150)
);

-- Brands of a client company (ID_IND is the company's industry when the
-- brand was added)
CREATE TABLE COMBRA (
    ID_COM_BRA       INTEGER NOT NULL CONSTRAINT PK_COMBRA PRIMARY KEY,
    ID_COM           INTEGER,
    ID_IND           INTEGER,
    ID_BRA_SEG       INTEGER,
    BRA_NAME         VARCHAR(200)
);

-- Projects of a client company. PRO_START and PRO_END are dates written
-- in the workstation's short date form.
CREATE TABLE COMPRO (
    ID_COM_PRO       INTEGER NOT NULL CONSTRAINT PK_COMPRO PRIMARY KEY,
    ID_COM           INTEGER,
    PRO_NAME         VARCHAR(200),
    PRO_NUMBER       VARCHAR(50),
    PRO_LEADER       VARCHAR(150),
    PRO_START        VARCHAR(30),
    PRO_END          VARCHAR(30),
    PRO_NOTE         VARCHAR(250)
);

-- "File Under" headings of a client company (FOC_SORT is the heading's
-- sort number in the reports, kept as typed)
CREATE TABLE FOC (
    ID_FOCUS         INTEGER NOT NULL CONSTRAINT PK_FOC PRIMARY KEY,
    ID_COM           INTEGER,
    FOC_NAME         VARCHAR(200),
    FOC_SORT         VARCHAR(20)
);

-- Originations of a client company
CREATE TABLE ORI (
    ID_ORIGINATION   INTEGER NOT NULL CONSTRAINT PK_ORI PRIMARY KEY,
    ID_COM           INTEGER,
    DESCRIP          VARCHAR(200)
);

-- Key messages of a client company (POSNEG is "Positive" or "Negative")
CREATE TABLE KEYMSG (
    ID_KEYMSG        INTEGER NOT NULL CONSTRAINT PK_KEYMSG PRIMARY KEY,
    ID_COM           INTEGER,
    POSNEG           VARCHAR(20),
    DESCRIP          VARCHAR(500)
);

-- ---------------------------------------------------------------------------
-- Articles
-- ---------------------------------------------------------------------------

-- Press articles. KEY_IN_DATE and PUBLISH_DATE are date texts, MEDIA_DATE
-- is a date. STATUS is "1" (ready to edit) or "2" (published).
-- LOGO, PICTURE and RED_FLAG are flag words.
CREATE TABLE ART (
    ID_ART           INTEGER NOT NULL CONSTRAINT PK_ART PRIMARY KEY,
    ID_IND           INTEGER,
    ID_MEDIA         INTEGER,
    ID_MEDIA_SEC     INTEGER,
    ID_ISSUE         INTEGER,
    ID_ART_TP        INTEGER,
    KEY_IN_DATE      VARCHAR(20),
    MEDIA_DATE       DATE,
    PUBLISH_DATE     VARCHAR(20),
    MEDIA_PAGE       VARCHAR(50),
    TITLE            VARCHAR(500),
    SUMMARY          BLOB SUB_TYPE TEXT,
    SUMMARY_ENG      BLOB SUB_TYPE TEXT,
    SIZES            VARCHAR(50),
    COMMENT          BLOB SUB_TYPE TEXT,
    QUOTES           BLOB SUB_TYPE TEXT,
    LOGO             VARCHAR(10),
    PICTURE          VARCHAR(10),
    RED_FLAG         VARCHAR(10),
    STATUS           VARCHAR(2),
    MEDIA_COLUMN     VARCHAR(100)
);

-- Assessment of one article for one client company. REGNO is the
-- reference number, IS_HOT_TOPIC is 0 or 1.
CREATE TABLE CLIENTSPEC (
    ID_CLIENTSPEC    INTEGER NOT NULL CONSTRAINT PK_CLIENTSPEC PRIMARY KEY,
    ID_ART           INTEGER,
    ID_COM           INTEGER,
    ID_FOCUS         INTEGER,
    ID_ORIGINATION   INTEGER,
    RED_FLAG         VARCHAR(10),
    ID_TONE          INTEGER,
    REGNO            VARCHAR(50),
    IS_HOT_TOPIC     SMALLINT
);

-- Key messages of the client found in an article, per assessment
CREATE TABLE CLIENTKEYMSG (
    ID_CLIENTKEYMSG  INTEGER NOT NULL CONSTRAINT PK_CLIENTKEYMSG PRIMARY KEY,
    ID_CLIENTSPEC    INTEGER,
    ID_ART           INTEGER,
    ID_KEYMSG        INTEGER
);

-- Companies mentioned and/or quoted in an article
CREATE TABLE MENCLIENT (
    ID_MENCLIENT     INTEGER NOT NULL CONSTRAINT PK_MENCLIENT PRIMARY KEY,
    ID_ART           INTEGER,
    ID_COM           INTEGER,
    MENTIONED        VARCHAR(10),
    QUOTED           VARCHAR(10)
);

-- Brands mentioned and/or quoted in an article
CREATE TABLE MENBRAND (
    ID_MENBRAND      INTEGER NOT NULL CONSTRAINT PK_MENBRAND PRIMARY KEY,
    ID_ART           INTEGER,
    ID_COM_BRA       INTEGER,
    MENTIONED        VARCHAR(10),
    QUOTED           VARCHAR(10)
);

-- Journalists named in an article
CREATE TABLE JOURMEN (
    ID_JOUR_MEN      INTEGER NOT NULL CONSTRAINT PK_JOURMEN PRIMARY KEY,
    ID_ART           INTEGER,
    ID_JOUR          INTEGER
);

-- Persons named in an article
CREATE TABLE PERMEN (
    ID_PER_MEN       INTEGER NOT NULL CONSTRAINT PK_PERMEN PRIMARY KEY,
    ID_ART           INTEGER,
    ID_PER           INTEGER
);

-- Default choices of article entry, one row with ID_ASAL 1.
-- INDUSTRY, ISSUE, TIPE and TONES hold whole pick-list entries
-- (name, " - ", key), the rest are flag words.
CREATE TABLE ASAL (
    ID_ASAL          INTEGER NOT NULL CONSTRAINT PK_ASAL PRIMARY KEY,
    INDUSTRY         VARCHAR(250),
    ISSUE            VARCHAR(250),
    TIPE             VARCHAR(250),
    TONES            VARCHAR(250),
    LOGO             VARCHAR(10),
    PHOTO            VARCHAR(10),
    FLAG             VARCHAR(10),
    MENTIONED        VARCHAR(10),
    QUOTED           VARCHAR(10)
);

-- ---------------------------------------------------------------------------
-- Users, change log and upload settings
-- ---------------------------------------------------------------------------

-- User accounts. ID_COM is the company of a "Client" user, 0 for all
-- others. PASS holds a password hash. ACT is "1" (active) or "0".
CREATE TABLE USERS (
    ID_USER          INTEGER NOT NULL CONSTRAINT PK_USERS PRIMARY KEY,
    ID_COM           INTEGER,
    USERNAME         VARCHAR(50),
    PASS             VARCHAR(128),
    PRIVILEGE        VARCHAR(50),
    ACT              VARCHAR(2)
);

-- Change log: every statement that changed the database.
-- IS_SYNCED is "0" when written.
CREATE TABLE SQL_LOG (
    ID               INTEGER NOT NULL CONSTRAINT PK_SQL_LOG PRIMARY KEY,
    IS_SYNCED        VARCHAR(2),
    QUERY            BLOB SUB_TYPE TEXT
);

-- Report upload settings of one client company for one report kind
-- (REPORT is "daily" or "monthly")
CREATE TABLE REMREP (
    REPORT           VARCHAR(20) NOT NULL,
    ID_COM           INTEGER NOT NULL,
    REMOTEUSER       VARCHAR(100),
    REMOTEPASS       VARCHAR(100),
    REMOTEPATH       VARCHAR(250),
    REMOTESERVER     VARCHAR(150),
    LOCALPATH        VARCHAR(250),
    LOCALFILE        VARCHAR(250),
    CONSTRAINT PK_REMREP PRIMARY KEY (ID_COM, REPORT)
);

-- ---------------------------------------------------------------------------
-- Report work tables
-- ---------------------------------------------------------------------------
--   Global temporary tables: every transaction sees only the rows it wrote
--   itself, and they are gone when it ends. A report's build fills its table
--   and the report is laid out inside that one transaction, so two desks
--   building the same report at once never see each other's lines, and a
--   build that fails leaves nothing behind.

-- Lines of the daily report
CREATE GLOBAL TEMPORARY TABLE TMP_DAILY (
    ID_ART           INTEGER,
    MEDIA            VARCHAR(200),
    DATES            VARCHAR(30),
    COMPANY          VARCHAR(200),
    TONES            VARCHAR(100),
    COVERAGE         VARCHAR(100),
    HEADLINE         VARCHAR(600),
    SUMMARY          BLOB SUB_TYPE TEXT,
    FOCUS            VARCHAR(500),
    FOC_SORT         VARCHAR(20),
    MEDIA_PAGE       VARCHAR(50),
    ISSUE            VARCHAR(150),
    PERMENS          BLOB SUB_TYPE TEXT,
    JOURCODE         BLOB SUB_TYPE TEXT,
    CIRCULATION      VARCHAR(50),
    KEYMESSAGE       BLOB SUB_TYPE TEXT,
    REGNO            VARCHAR(50),
    MEDIA_FREQ       VARCHAR(100),
    MEDIA_GENRE      VARCHAR(100)
) ON COMMIT DELETE ROWS;

-- Lines of the monthly report
CREATE GLOBAL TEMPORARY TABLE TMP_MONTLY (
    ID_ART           INTEGER,
    MEDIA            VARCHAR(200),
    DATES            VARCHAR(30),
    COMPANY          VARCHAR(200),
    TONES            VARCHAR(100),
    RED_FLAG         VARCHAR(10),
    HEADLINE         VARCHAR(600),
    SUMMARY          BLOB SUB_TYPE TEXT,
    FOCUS            VARCHAR(500),
    FOC_SORT         VARCHAR(20),
    CIRCULATION      VARCHAR(50),
    PERMENS          BLOB SUB_TYPE TEXT,
    JOURMEN          BLOB SUB_TYPE TEXT,
    REGNO            VARCHAR(50),
    LOGO             VARCHAR(10),
    PICTURE          VARCHAR(10),
    ID_ORIGINATION   INTEGER,
    ORIGINATION      VARCHAR(200)
) ON COMMIT DELETE ROWS;

-- Lines of the monthly summary: per focus a total, the counts per tone
-- and the counts per origination
CREATE GLOBAL TEMPORARY TABLE TMP_MONSUM (
    DATES            VARCHAR(30),
    FOC_SORT         VARCHAR(20),
    FOCUS            VARCHAR(500),
    FOCUS_ND_SORT    INTEGER,
    FOCUS_ND         VARCHAR(500),
    SUMNAME          VARCHAR(500),
    SUMNUM           INTEGER,
    COMPANY          VARCHAR(200)
) ON COMMIT DELETE ROWS;

-- Lines of the clippings report (P_QUOTED holds the article's quotes)
CREATE GLOBAL TEMPORARY TABLE TMP_CLIPPING (
    ID_ART           INTEGER,
    MEDIA            VARCHAR(200),
    DATES            VARCHAR(30),
    COMPANY          VARCHAR(200),
    TONES            VARCHAR(100),
    P_QUOTED         BLOB SUB_TYPE TEXT,
    HEADLINE         VARCHAR(600),
    SUMMARY          BLOB SUB_TYPE TEXT,
    FOCUS            VARCHAR(500),
    FOC_SORT         VARCHAR(20),
    MEDIA_PAGE       VARCHAR(50),
    ISSUE            VARCHAR(150),
    MEDIA_COLUMN     VARCHAR(100),
    CIRCULATION      VARCHAR(50),
    REGNO            VARCHAR(50),
    ORIGINATION      VARCHAR(200)
) ON COMMIT DELETE ROWS;

-- ---------------------------------------------------------------------------
-- Indexes
-- ---------------------------------------------------------------------------

-- Descending key indexes: the next key is read as the highest key plus one
CREATE DESCENDING INDEX IX_MEDTP_KEY_DESC ON MEDTP (ID_MEDIA_TP);
CREATE DESCENDING INDEX IX_MEDGEN_KEY_DESC ON MEDGEN (ID_MEDIA_GEN);
CREATE DESCENDING INDEX IX_MEDDIS_KEY_DESC ON MEDDIS (ID_MEDIA_DIS);
CREATE DESCENDING INDEX IX_MEDFRE_KEY_DESC ON MEDFRE (ID_MEDIA_FRE);
CREATE DESCENDING INDEX IX_MEDSECTP_KEY_DESC ON MEDSECTP (ID_MEDIA_SEC_TP);
CREATE DESCENDING INDEX IX_TONE_KEY_DESC ON TONE (ID_TONE);
CREATE DESCENDING INDEX IX_ARTTP_KEY_DESC ON ARTTP (ID_ART_TP);
CREATE DESCENDING INDEX IX_IND_KEY_DESC ON IND (ID_IND);
CREATE DESCENDING INDEX IX_ISS_KEY_DESC ON ISS (ID_ISSUE);
CREATE DESCENDING INDEX IX_BRASEG_KEY_DESC ON BRASEG (ID_BRA_SEG);
CREATE DESCENDING INDEX IX_MED_KEY_DESC ON MED (ID_MEDIA);
CREATE DESCENDING INDEX IX_MEDDIV_KEY_DESC ON MEDDIV (ID_MEDIA_DIV);
CREATE DESCENDING INDEX IX_MEDSEC_KEY_DESC ON MEDSEC (ID_MEDIA_SEC);
CREATE DESCENDING INDEX IX_MEDJOUR_KEY_DESC ON MEDJOUR (ID_MEDIA_JOUR);
CREATE DESCENDING INDEX IX_JOUR_KEY_DESC ON JOUR (ID_JOUR);
CREATE DESCENDING INDEX IX_JOURHIS_KEY_DESC ON JOURHIS (ID_JOUR_HIS);
CREATE DESCENDING INDEX IX_JOURSEL_KEY_DESC ON JOURSEL (ID_JOUR_SEL);
CREATE DESCENDING INDEX IX_PER_KEY_DESC ON PER (ID_PER);
CREATE DESCENDING INDEX IX_COM_KEY_DESC ON COM (ID_COM);
CREATE DESCENDING INDEX IX_COMDIV_KEY_DESC ON COMDIV (ID_COM_DIV);
CREATE DESCENDING INDEX IX_COMBRA_KEY_DESC ON COMBRA (ID_COM_BRA);
CREATE DESCENDING INDEX IX_COMPRO_KEY_DESC ON COMPRO (ID_COM_PRO);
CREATE DESCENDING INDEX IX_FOC_KEY_DESC ON FOC (ID_FOCUS);
CREATE DESCENDING INDEX IX_ORI_KEY_DESC ON ORI (ID_ORIGINATION);
CREATE DESCENDING INDEX IX_KEYMSG_KEY_DESC ON KEYMSG (ID_KEYMSG);
CREATE DESCENDING INDEX IX_ART_KEY_DESC ON ART (ID_ART);
CREATE DESCENDING INDEX IX_CLIENTSPEC_KEY_DESC ON CLIENTSPEC (ID_CLIENTSPEC);
CREATE DESCENDING INDEX IX_CLIENTKEYMSG_KEY_DESC ON CLIENTKEYMSG (ID_CLIENTKEYMSG);
CREATE DESCENDING INDEX IX_MENCLIENT_KEY_DESC ON MENCLIENT (ID_MENCLIENT);
CREATE DESCENDING INDEX IX_MENBRAND_KEY_DESC ON MENBRAND (ID_MENBRAND);
CREATE DESCENDING INDEX IX_JOURMEN_KEY_DESC ON JOURMEN (ID_JOUR_MEN);
CREATE DESCENDING INDEX IX_PERMEN_KEY_DESC ON PERMEN (ID_PER_MEN);
CREATE DESCENDING INDEX IX_ASAL_KEY_DESC ON ASAL (ID_ASAL);
CREATE DESCENDING INDEX IX_USERS_KEY_DESC ON USERS (ID_USER);
CREATE DESCENDING INDEX IX_SQL_LOG_KEY_DESC ON SQL_LOG (ID);

-- Article search and reports
CREATE INDEX IX_ART_KEY_IN_DATE ON ART (KEY_IN_DATE);
CREATE INDEX IX_ART_MEDIA_DATE ON ART (MEDIA_DATE);
CREATE INDEX IX_ART_ID_IND ON ART (ID_IND);
CREATE INDEX IX_ART_STATUS ON ART (STATUS);
-- The article search finds titles by prefix and sorts by title.
CREATE INDEX IX_ART_TITLE ON ART (TITLE);

-- Rows attached to an article, found and deleted by ID_ART. Descending, as
-- the next article key reads the highest article key they hold.
CREATE DESCENDING INDEX IX_CLIENTSPEC_ID_ART ON CLIENTSPEC (ID_ART);
CREATE DESCENDING INDEX IX_CLIENTKEYMSG_ID_ART ON CLIENTKEYMSG (ID_ART);
CREATE DESCENDING INDEX IX_MENCLIENT_ID_ART ON MENCLIENT (ID_ART);
CREATE DESCENDING INDEX IX_MENBRAND_ID_ART ON MENBRAND (ID_ART);
CREATE DESCENDING INDEX IX_JOURMEN_ID_ART ON JOURMEN (ID_ART);
CREATE DESCENDING INDEX IX_PERMEN_ID_ART ON PERMEN (ID_ART);

-- Assessments by company and key messages by assessment (descending for the
-- highest key in use, as above)
CREATE DESCENDING INDEX IX_CLIENTSPEC_ID_COM ON CLIENTSPEC (ID_COM);
CREATE DESCENDING INDEX IX_CLIENTKEYMSG_ID_CLIENTSPEC ON CLIENTKEYMSG (ID_CLIENTSPEC);

-- Keys of new records that rows are attached to before they are saved: each sequence hands a
-- key out once, to one desk (the program raises it past the highest key in use when it is
-- behind).
CREATE SEQUENCE KEY_COM;
CREATE SEQUENCE KEY_MED;
CREATE SEQUENCE KEY_CLIENTSPEC;
-- Keys of the change log, which every action writes: no desk waits for another's log key.
CREATE SEQUENCE KEY_SQL_LOG;
