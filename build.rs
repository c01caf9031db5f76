//! Compiles the C++ into a static library. It needs a C++20 compiler and `ar`, and nothing else.

use std::process::{self, Child, Command};
use std::{env, fs};

/// The sources in these directories are compiled as one unit for each line, and the units side by
/// side: most of the time for a small file would go into the standard headers.
const UNITS: [&[&str]; 4] = [
    &["src", "src/lib"],
    &["platform/syntax"],
    &["platform/syntax/grammar"],
    &["platform/tokens", "platform", "bridge"],
];

/// Optimised in every profile: cargo leaves macros unoptimised even in a release build.
const FLAGS: [&str; 7] =
    ["-std=c++20", "-O1", "-DNDEBUG", "-fPIC", "-fvisibility=hidden", "-pipe", "-I."];

fn main() {
    let out_dir = env::var("OUT_DIR").expect("cargo sets OUT_DIR");
    let compiler = chosen_compiler();

    let library = format!("{out_dir}/libvornquil_cpp.a");
    let mut archiver = Command::new("ar");
    archiver.args(["crs", &library]);

    let mut watched = String::new();
    let mut compilations = Vec::new();
    for (index, directories) in UNITS.iter().enumerate() {
        let (source, object) = (format!("{out_dir}/{index}.cpp"), format!("{out_dir}/{index}.o"));
        fs::write(&source, unit_source(directories, &mut watched)).expect("OUT_DIR is writable");
        compilations.push(start_compiler(&compiler, &source, &object));
        archiver.arg(object);
    }
    let mut compiled = true;
    for compilation in &mut compilations {
        compiled &= compilation.wait().is_ok_and(|status| status.success());
    }
    if !compiled {
        fail(&format!("`{compiler}` failed: set CXX to a C++20 compiler, such as g++ or clang++."));
    }

    // `ar` adds to an archive that exists, and would keep units that are gone.
    let _ = fs::remove_file(&library);
    if !archiver.status().is_ok_and(|status| status.success()) {
        fail("`ar` did not run: install binutils.");
    }

    // Only now: on failure cargo shows all that was printed, which would bury the reason.
    print!("{watched}");
    println!("cargo:rustc-link-search=native={out_dir}");
    println!("cargo:rustc-link-lib=static=vornquil_cpp");
    let libcxx = cfg!(any(target_vendor = "apple", target_os = "freebsd"));
    println!("cargo:rustc-link-lib={}", if libcxx { "c++" } else { "stdc++" });
}

/// A macro runs on the host, so the host's compiler comes first.
fn chosen_compiler() -> String {
    for variable in ["HOST_CXX", "CXX"] {
        println!("cargo:rerun-if-env-changed={variable}");
        match env::var(variable) {
            Ok(compiler) if !compiler.trim().is_empty() => return compiler,
            _ => {}
        }
    }
    for compiler in ["c++", "g++", "clang++"] {
        if Command::new(compiler).arg("--version").output().is_ok() {
            return compiler.to_owned();
        }
    }
    fail("No C++ compiler was found: install g++ or clang++, or set CXX to one.");
}

/// Includes each source of the directories, and adds them and their headers to `watched`.
fn unit_source(directories: &[&str], watched: &mut String) -> String {
    let mut includes = Vec::new();
    for directory in directories {
        for entry in fs::read_dir(directory).expect("the package holds its C++") {
            let name = entry.expect("the package is readable").file_name();
            let path = format!("{directory}/{}", name.to_string_lossy());
            if path.ends_with(".cpp") {
                includes.push(format!("#include \"{path}\"\n"));
            } else if !path.ends_with(".hpp") && !path.ends_with(".h") {
                continue;
            }
            watched.push_str(&format!("cargo:rerun-if-changed={path}\n"));
        }
    }
    includes.sort();
    includes.concat()
}

/// `compiler` may carry arguments, as in `ccache g++`.
fn start_compiler(compiler: &str, source: &str, object: &str) -> Child {
    let mut words = compiler.split_whitespace();
    let mut command = Command::new(words.next().expect("a compiler has a name"));
    command.args(words).args(FLAGS).args(["-c", source, "-o", object]);
    command.spawn().unwrap_or_else(|_| {
        fail(&format!(
            "The C++ compiler `{compiler}` was not found: install it, or correct HOST_CXX or CXX."
        ))
    })
}

fn fail(sentence: &str) -> ! {
    eprintln!("{sentence}");
    process::exit(1);
}
