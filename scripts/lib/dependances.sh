# Installs the Debian packages that building and testing Arbolys need, when some are missing.
ARBOLYS_PAQUETS=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  python3 fonts-dejavu-core xvfb xauth
  qt6-translations-l10n
  dpkg-dev desktop-file-utils lintian clang-format
  texlive-latex-base texlive-lang-french lmodern chromium chromium-driver python3-selenium
  time
  libxml2-dev libxml2-utils
)

installer_dependances() {
  local manquants=()
  local p
  for p in "${ARBOLYS_PAQUETS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${manquants[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}
