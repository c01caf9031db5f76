//! A crate of a user's, which depends on the derive by path and is built by plain cargo.

use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

pub struct UserCrate {
    root: PathBuf,
}

/// One error of the compiler's.
#[derive(Debug)]
pub struct Diagnostic {
    /// All that was printed for it, the notes included.
    pub text: String,
    pub line: usize,
    pub column: usize,
}

impl UserCrate {
    pub fn new(name: &str, edition: &str) -> Self {
        let root = Path::new(env!("CARGO_TARGET_TMPDIR")).join(name);
        let derive = env!("CARGO_MANIFEST_DIR");
        let manifest = format!(
            r#"
            [package]
            name = "{name}"
            edition = "{edition}"

            [dependencies]
            vornquil = {{ path = '{derive}/tests/companion' }}
            vornquil-derive = {{ path = '{derive}' }}

            [workspace]
            "#
        );
        fs::create_dir_all(root.join("src")).unwrap();
        fs::write(root.join("Cargo.toml"), manifest).unwrap();
        Self { root }
    }

    /// Whether `cargo <command>` succeeds with this `main.rs`, and what it prints to stderr.
    pub fn cargo(&self, command: &str, main: &str) -> (bool, String) {
        fs::write(self.root.join("src/main.rs"), main).unwrap();
        let output = Command::new(env!("CARGO"))
            .args([command, "--offline", "--quiet", "--color=never", "--target-dir=../target"])
            .current_dir(&self.root)
            .output()
            .unwrap();
        (output.status.success(), String::from_utf8_lossy(&output.stderr).into_owned())
    }

    /// The errors for `items`, whose lines count from 1.
    pub fn errors(&self, items: &str) -> Vec<Diagnostic> {
        let main = format!("{items}\nuse vornquil_derive::VornQuil;\nfn main() {{}}\n");
        let (_, printed) = self.cargo("check", &main);
        printed.split("\n\n").filter(|text| text.starts_with("error")).filter_map(locate).collect()
    }
}

fn locate(text: &str) -> Option<Diagnostic> {
    let place = text.split_once("--> src/main.rs:")?.1.lines().next()?;
    let (line, column) = place.split_once(':')?;
    Some(Diagnostic {
        text: text.to_owned(),
        line: line.parse().ok()?,
        column: column.parse().ok()?,
    })
}
