//! How the build finds a C++ compiler.

use std::process::Command;

fn complaint(variables: &[(&str, &str)]) -> String {
    let output = Command::new(env!("CARGO"))
        .args(["build", "--offline", "--quiet", "--target-dir"])
        .arg(concat!(env!("CARGO_TARGET_TMPDIR"), "/no-compiler"))
        .current_dir(env!("CARGO_MANIFEST_DIR"))
        .env_remove("HOST_CXX")
        .envs(variables.iter().copied())
        .output()
        .unwrap();
    assert!(!output.status.success());
    let printed = String::from_utf8_lossy(&output.stderr);
    printed.split_once("--- stderr").expect("the build script speaks").1.trim().to_owned()
}

#[test]
fn a_missing_compiler_is_named_with_the_remedy() {
    let sentence = |name| {
        format!("The C++ compiler `{name}` was not found: install it, or correct HOST_CXX or CXX.")
    };
    assert_eq!(complaint(&[("CXX", "absent")]), sentence("absent"));
    assert_eq!(complaint(&[("HOST_CXX", "absent"), ("CXX", "c++")]), sentence("absent"));
}
