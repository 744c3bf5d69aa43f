; Made by tools/make_levels.py from tools/level_maps/level14.map: change the map, not this file.
[LevelInfo]
Name=The Maze
Difficulty=Tricky
SmallTanks=5
LargeTanks=4
BautaTanks=3
FastTanks=4
SmartTanks=2

[Wall0]
WallType=4
Top=60
Left=80

[Wall1]
WallType=4
Top=60
Left=100

[Wall2]
WallType=4
Top=60
Left=120

[Wall3]
WallType=4
Top=60
Left=140

[Wall4]
WallType=4
Top=60
Left=160

[Wall5]
WallType=4
Top=60
Left=180

[Wall6]
WallType=4
Top=60
Left=200

[Wall7]
WallType=4
Top=60
Left=220

[Wall8]
WallType=4
Top=60
Left=240

[Wall9]
WallType=4
Top=60
Left=260

[Wall10]
WallType=4
Top=60
Left=280

[Wall11]
WallType=4
Top=60
Left=300

[Wall12]
WallType=4
Top=60
Left=320

[Wall13]
WallType=4
Top=60
Left=340

[Wall14]
WallType=4
Top=60
Left=360

[Wall15]
WallType=4
Top=60
Left=380

[Wall16]
WallType=4
Top=60
Left=400

[Wall17]
WallType=4
Top=60
Left=420

[Wall18]
WallType=4
Top=60
Left=440

[Wall19]
WallType=4
Top=60
Left=460

[Wall20]
WallType=1
Top=80
Left=280

[Wall21]
WallType=4
Top=120
Left=160

[Wall22]
WallType=4
Top=120
Left=180

[Wall23]
WallType=4
Top=120
Left=200

[Wall24]
WallType=4
Top=120
Left=220

[Wall25]
WallType=4
Top=120
Left=240

[Wall26]
WallType=4
Top=120
Left=260

[Wall27]
WallType=4
Top=120
Left=280

[Wall28]
WallType=4
Top=120
Left=300

[Wall29]
WallType=4
Top=120
Left=320

[Wall30]
WallType=4
Top=120
Left=340

[Wall31]
WallType=4
Top=120
Left=360

[Wall32]
WallType=4
Top=120
Left=380

[Wall33]
WallType=4
Top=120
Left=400

[Wall34]
WallType=4
Top=120
Left=420

[Wall35]
WallType=4
Top=120
Left=440

[Wall36]
WallType=4
Top=120
Left=460

[Wall37]
WallType=4
Top=120
Left=480

[Wall38]
WallType=4
Top=120
Left=500

[Wall39]
WallType=4
Top=120
Left=520

[Wall40]
WallType=4
Top=120
Left=540

[Wall41]
WallType=4
Top=180
Left=80

[Wall42]
WallType=4
Top=180
Left=100

[Wall43]
WallType=4
Top=180
Left=120

[Wall44]
WallType=4
Top=180
Left=140

[Wall45]
WallType=4
Top=180
Left=160

[Wall46]
WallType=4
Top=180
Left=180

[Wall47]
WallType=4
Top=180
Left=200

[Wall48]
WallType=4
Top=180
Left=220

[Wall49]
WallType=4
Top=180
Left=240

[Wall50]
WallType=4
Top=180
Left=260

[Wall51]
WallType=4
Top=180
Left=280

[Wall52]
WallType=4
Top=180
Left=300

[Wall53]
WallType=4
Top=180
Left=320

[Wall54]
WallType=4
Top=180
Left=340

[Wall55]
WallType=4
Top=180
Left=360

[Wall56]
WallType=4
Top=180
Left=380

[Wall57]
WallType=4
Top=180
Left=400

[Wall58]
WallType=4
Top=180
Left=420

[Wall59]
WallType=4
Top=180
Left=440

[Wall60]
WallType=4
Top=180
Left=460

[Wall61]
WallType=2
Top=200
Left=120

[Wall62]
WallType=2
Top=200
Left=160

[Wall63]
WallType=2
Top=200
Left=400

[Wall64]
WallType=2
Top=200
Left=440

[Wall65]
WallType=4
Top=240
Left=160

[Wall66]
WallType=4
Top=240
Left=180

[Wall67]
WallType=4
Top=240
Left=200

[Wall68]
WallType=4
Top=240
Left=220

[Wall69]
WallType=4
Top=240
Left=240

[Wall70]
WallType=4
Top=240
Left=260

[Wall71]
WallType=4
Top=240
Left=280

[Wall72]
WallType=4
Top=240
Left=300

[Wall73]
WallType=4
Top=240
Left=320

[Wall74]
WallType=4
Top=240
Left=340

[Wall75]
WallType=4
Top=240
Left=360

[Wall76]
WallType=4
Top=240
Left=380

[Wall77]
WallType=4
Top=240
Left=400

[Wall78]
WallType=4
Top=240
Left=420

[Wall79]
WallType=4
Top=240
Left=440

[Wall80]
WallType=4
Top=240
Left=460

[Wall81]
WallType=4
Top=240
Left=480

[Wall82]
WallType=4
Top=240
Left=500

[Wall83]
WallType=4
Top=240
Left=520

[Wall84]
WallType=4
Top=240
Left=540

[Wall85]
WallType=4
Top=300
Left=80

[Wall86]
WallType=4
Top=300
Left=100

[Wall87]
WallType=4
Top=300
Left=120

[Wall88]
WallType=4
Top=300
Left=140

[Wall89]
WallType=4
Top=300
Left=160

[Wall90]
WallType=4
Top=300
Left=180

[Wall91]
WallType=4
Top=300
Left=200

[Wall92]
WallType=4
Top=300
Left=220

[Wall93]
WallType=4
Top=300
Left=240

[Wall94]
WallType=4
Top=300
Left=260

[Wall95]
WallType=4
Top=300
Left=280

[Wall96]
WallType=4
Top=300
Left=300

[Wall97]
WallType=4
Top=300
Left=320

[Wall98]
WallType=4
Top=300
Left=340

[Wall99]
WallType=4
Top=300
Left=360

[Wall100]
WallType=4
Top=300
Left=380

[Wall101]
WallType=4
Top=300
Left=400

[Wall102]
WallType=4
Top=300
Left=420

[Wall103]
WallType=4
Top=300
Left=440

[Wall104]
WallType=4
Top=300
Left=460

[Wall105]
WallType=2
Top=320
Left=560

[Wall106]
WallType=2
Top=320
Left=600

[Wall107]
WallType=1
Top=400
Left=240

[Wall108]
WallType=4
Top=400
Left=280

[Wall109]
WallType=4
Top=400
Left=300

[Wall110]
WallType=4
Top=400
Left=320

[Wall111]
WallType=4
Top=400
Left=340

[Wall112]
WallType=1
Top=400
Left=360

[Wall113]
WallType=4
Top=440
Left=260

[Wall114]
WallType=4
Top=440
Left=360

[Wall115]
WallType=4
Top=460
Left=260

[Wall116]
WallType=4
Top=460
Left=360
